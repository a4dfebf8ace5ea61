'use strict';

const {Gio, GLib, Shell} = imports.gi;

/* REPORTER */

function init() {
    return new FocusReporter();
}
