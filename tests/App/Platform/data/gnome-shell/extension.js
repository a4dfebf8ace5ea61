// Stands in for GNOME Shell 45's resource:///org/gnome/shell/extensions/extension.js, which no
// Shell on this machine has: the base class a module extension's default export extends.
export class Extension {
    constructor(metadata) {
        this.metadata = metadata;
    }
}
