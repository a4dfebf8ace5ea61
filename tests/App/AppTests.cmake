# Application tests, one executable per folder. Labels: unit (no display), x11 (Xvfb + openbox),
# dbus (private buses), browser (real browsers under Xvfb), ui (Qt Quick offscreen).

# Platform: desktop entries and resolution (unit), X11 front app and idle (x11), logind and screen saver (dbus)
quillmark_add_test_folder(App/Platform LABEL unit LIBS QuillmarkApp)

quillmark_add_test_folder(App/Tracking LABEL unit LIBS QuillmarkApp)

# Browsers: catalogue, tab reading rules, permissions (unit); real Chromium and Firefox ESR (browser)
quillmark_add_test_folder(App/Browsers LABEL unit LIBS QuillmarkApp)
