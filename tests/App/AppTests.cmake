# Application tests, one executable per folder. Labels: unit (no display), x11 (Xvfb + openbox),
# dbus (private buses), browser (real browsers under Xvfb), ui (Qt Quick offscreen).

quillmark_add_test_folder(App/Tracking LABEL unit LIBS QuillmarkApp)
