#!/usr/bin/python3
# Starts the installed Orca for a test: usage OrcaLauncher.py DEBUG_LOG.
#
# Stock /usr/bin/orca refuses to start while any process of this user is named "orca" (and
# --replace kills them all), which would tie one test to every other Orca on the machine. This
# runs the same main() with those checks left out and keeps the process name python3, so neither
# this Orca nor one a person runs beside it ever sees the other. Orca's debug log goes to the
# given file line by line, so a test reads each utterance as soon as it is spoken.
import runpy
import sys

from orca import debug

log = sys.argv[1]
sys.argv = ["orca"]
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)

orca = runpy.run_path("/usr/bin/orca", run_name="orca_for_test")
orca["main"].__globals__["otherOrcas"] = lambda: []
orca["main"].__globals__["setProcessName"] = lambda name: False
sys.exit(orca["main"]())
