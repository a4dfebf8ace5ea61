'''GNOME's idle monitor for the tests: GetIdletime answers the "idleMs" parameter; an idle watch
for "thresholdMs" is watch 1 (any other interval is watch 99), a user-active watch is watch 2.
Methods exist before the first call is served, as with Mutter.'''

import dbus

BUS_NAME = 'org.gnome.Mutter.IdleMonitor'
MAIN_OBJ = '/org/gnome/Mutter/IdleMonitor/Core'
MAIN_IFACE = 'org.gnome.Mutter.IdleMonitor'
SYSTEM_BUS = False


def load(mock, parameters):
    mock.AddMethods(MAIN_IFACE, [
        ('GetIdletime', '', 't', 'ret = dbus.UInt64(%d)' % parameters['idleMs']),
        ('AddIdleWatch', 't', 'u', 'ret = dbus.UInt32(1 if args[0] == %d else 99)' % parameters['thresholdMs']),
        ('AddUserActiveWatch', '', 'u', 'ret = dbus.UInt32(2)'),
    ])
