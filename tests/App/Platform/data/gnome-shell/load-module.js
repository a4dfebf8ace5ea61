// gjs -m load-module.js RESOURCE EXTENSION: loads EXTENSION as GNOME Shell 45 loads an extension,
// as an ES module whose resource:// imports come from RESOURCE, and prints "loaded" when its
// default export is an Extension with enable() and disable().
import Gio from 'gi://Gio';

const [resource, extension] = ARGV;
Gio.resources_register(Gio.Resource.load(resource));
const {Extension} = await import('resource:///org/gnome/shell/extensions/extension.js');
const loaded = await import(Gio.File.new_for_path(extension).get_uri());
const instance = new loaded.default({uuid: 'focus-reporter@quillmark.app'});
if (!(instance instanceof Extension))
    throw new Error('the default export does not extend Extension');
for (const method of ['enable', 'disable']) {
    if (typeof instance[method] !== 'function')
        throw new Error(`no ${method}()`);
}
print('loaded');
