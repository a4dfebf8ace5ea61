// Tells Quillmark which window the user activates. Quillmark writes this file out with
// quillmarkService, quillmarkPath and quillmarkInterface defined above it, and loads it over
// KWin's scripting interface. Only what names the application is sent: the caption stays here.

function text(value) {
    return value === undefined || value === null ? "" : String(value);
}

function report(window) {
    // The desktop is not an application; neither is no window at all.
    const known = Boolean(window) && !window.desktopWindow;
    callDBus(quillmarkService, quillmarkPath, quillmarkInterface, "WindowActivated",
             known ? text(window.desktopFileName) : "",
             known ? text(window.resourceName) : "",
             known ? text(window.resourceClass) : "",
             known ? text(window.pid) : "",
             // only X11 windows (through XWayland) have one, and only KWin 5 tells it
             known ? text(window.windowId) : "");
}

// KWin 6 names them windowActivated and activeWindow; KWin 5 clientActivated and activeClient.
const activated = workspace.windowActivated || workspace.clientActivated;
activated.connect(report);
report(workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient);
