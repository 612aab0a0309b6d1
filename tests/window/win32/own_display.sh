#!/bin/sh
# Runs one test of the Win32 window under Wine on an X display of its own:
#   own_display.sh WINE TEST.EXE ARGUMENTS...
# Wine keeps its server and its desktop process, which holds the display it
# was started on, for a while after a program ends. A test started within
# that while drew on the previous test's desktop, whose display xvfb-run had
# already ended ("X connection to :N broken"), or on one a console test had
# started without any display. So each test waits for the server left before
# it to end, starts afresh on its own display, and waits for its own server
# and desktop to end before the display goes. The window tests run one at a
# time (RUN_SERIAL), so no other test's Wine program is waited for. The
# screen is a true-colour one large enough for a window made larger than its
# design and the sheet window beside it (xvfb-run's own is 640 x 480 at 8 bits).
set -u

wineserver -w
exec xvfb-run -a -s '-screen 0 1600x1200x24' sh -c '"$@"; status=$?; wineserver -w; exit $status' own_display "$@"
