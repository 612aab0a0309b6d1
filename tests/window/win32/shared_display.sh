#!/bin/sh
# One X display and one Wine server for every test of the Win32 window:
#   shared_display.sh start STATE     Xvfb on a free display, and a Wine
#                                     prefix of the window tests' own with
#                                     its server kept running on it
#   shared_display.sh run STATE WINE_RUN...   a test on them
#   shared_display.sh stop STATE      the server and the display ended
# Starting Xvfb and Wine's server and desktop for every test took about two
# of each window test's seconds. They are started once, as ctest fixtures,
# and live until the last window test is over, so no test meets a display
# that a test before it left ending, and the server never outlives its
# display. The prefix is the console tests' with "-window" appended: a Wine
# server serves one prefix, so theirs, started without a display, never
# hosts a window test's desktop. Every process started here writes into
# files, never into ctest's pipes (cmake/wine_run.sh says why that matters).
set -u
command=$1 state=$2
shift 2
prefix="${WINEPREFIX:-$HOME/.wine}-window"

start() {
  stop 2>/dev/null
  mkdir -p "$state"
  : >"$state/display"
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/display" \
    </dev/null >"$state/xvfb.log" 2>&1 &
  echo $! >"$state/xvfb.pid"
  tries=0
  while [ ! -s "$state/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; then
      echo "Xvfb did not start:" >&2
      cat "$state/xvfb.log" >&2
      exit 1
    fi
    sleep 0.1
  done
  export WINEPREFIX="$prefix" DISPLAY=":$(cat "$state/display")"
  # Made on first use, and settled, as for the console tests' prefix.
  cmake -P "$(dirname "$0")/../../../cmake/wine_prefix_ready.cmake" </dev/null \
    >"$state/prefix.log" 2>&1 || { cat "$state/prefix.log" >&2; exit 1; }
  setsid wineserver -p </dev/null >"$state/wineserver.log" 2>&1
  echo "display $DISPLAY, Wine prefix $WINEPREFIX"
}

stop() {
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null
  WINEPREFIX="$prefix" wineserver -w
  # Only the Xvfb started here: an id left by a run that died may be another's now.
  if [ -s "$state/xvfb.pid" ]; then
    pid=$(cat "$state/xvfb.pid")
    [ "$(ps -o comm= -p "$pid")" = Xvfb ] && kill "$pid"
    rm -f "$state/xvfb.pid"
  fi
  rm -f "$state/display"
}

case $command in
  start) start ;;
  stop) stop ;;
  run)
    # Before the fixture has started (ctest lists the tests first), a test
    # program is run only to list its tests, which needs no display.
    if [ -s "$state/display" ]; then
      export WINEPREFIX="$prefix" DISPLAY=":$(cat "$state/display")"
    fi
    exec "$@"
    ;;
  *)
    echo "usage: shared_display.sh start|run|stop STATE [WINE_RUN...]" >&2
    exit 2
    ;;
esac
