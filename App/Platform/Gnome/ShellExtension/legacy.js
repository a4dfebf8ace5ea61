'use strict';

const {Gio, GLib, Meta, Shell} = imports.gi;

/* REPORTER */

function init() {
    return new FocusReporter();
}
