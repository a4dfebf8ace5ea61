// Tells Quillmark which window has the keyboard focus, so that it can record the app in front
// in a Wayland session, where no other program may know. The facts go to Quillmark's own name on
// the session bus and nowhere else, and only those Quillmark keeps: never the window's title.
const QUILLMARK = 'app.quillmark.Quillmark';
const REPORT_PATH = '/app/quillmark/ShellFocus';
const REPORT_INTERFACE = 'app.quillmark.ShellFocus';
const CALL_TIMEOUT_MS = 1000;

class FocusReporter {
    enable() {
        this._tracker = Shell.WindowTracker.get_default();
        this._focusHandler = global.display.connect('notify::focus-window', () => this._report());
        // A Quillmark that starts later asks for the window in front.
        this._requestHandler = Gio.DBus.session.signal_subscribe(QUILLMARK, REPORT_INTERFACE,
            'ReportRequested', REPORT_PATH, null, Gio.DBusSignalFlags.NONE, () => this._report());
        this._report();
    }

    disable() {
        global.display.disconnect(this._focusHandler);
        Gio.DBus.session.signal_unsubscribe(this._requestHandler);
        this._tracker = null;
    }

    _report() {
        const window = global.display.focus_window;
        const facts = {};
        if (window) {
            const text = value => new GLib.Variant('s', value ?? '');
            facts.appId = text(this._tracker.get_window_app(window)?.get_id());
            facts.pid = new GLib.Variant('x', window.get_pid());
            facts.wmClass = text(window.get_wm_class());
            facts.wmClassInstance = text(window.get_wm_class_instance());
            facts.gtkApplicationId = text(window.get_gtk_application_id());
            facts.sandboxedAppId = text(window.get_sandboxed_app_id());
            facts.wayland = new GLib.Variant('b', window.get_client_type() === Meta.WindowClientType.WAYLAND);
        }
        Gio.DBus.session.call(QUILLMARK, REPORT_PATH, REPORT_INTERFACE, 'FocusChanged',
            new GLib.Variant('(a{sv})', [facts]), null, Gio.DBusCallFlags.NO_AUTO_START, CALL_TIMEOUT_MS,
            null, (bus, result) => {
                try {
                    bus.call_finish(result);
                } catch (e) {
                    // Quillmark is not running; it asks again when it starts.
                }
            });
    }
}
