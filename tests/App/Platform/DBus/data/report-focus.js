// gjs report-focus.js EXTENSION: runs EXTENSION (the GNOME 43/44 variant of Quillmark's extension)
// as the Shell would, but against stand-ins for the Shell's window tracker and display, whose
// focused window has every fact a window can have, its title included. The extension talks to the
// real session bus (DBUS_SESSION_BUS_ADDRESS). Runs until stopped.
const {Gio, GLib} = imports.gi;

const [path] = ARGV;
const [, bytes] = GLib.file_get_contents(path);
const source = new TextDecoder().decode(bytes);

const window = {
    get_pid: () => 4242,
    get_wm_class: () => 'Editor',
    get_wm_class_instance: () => 'editor',
    get_gtk_application_id: () => 'org.example.Editor',
    get_sandboxed_app_id: () => 'org.example.Editor',
    get_title: () => 'Salary review.odt - Editor',
    get_client_type: () => Meta.WindowClientType.WAYLAND,
};
const app = {get_id: () => 'org.example.Editor.desktop'};
const Meta = {WindowClientType: {WAYLAND: 0, X11: 1}};
const Shell = {WindowTracker: {get_default: () => ({get_window_app: () => app})}};
const display = {focus_window: window, connect: () => 1, disconnect: () => {}};

const extension = new Function('imports', 'global', `${source}\nreturn init();`)(
    {gi: {Gio, GLib, Meta, Shell}}, {display});
extension.enable();
new GLib.MainLoop(null, false).run();
