#!/bin/sh
# One X display (Xvfb) and one Wine desktop for every Wine test of a build, up
# from the first test to the last. Wine keeps its desktop process, and with it
# the display that process opened, for a while after a program ends: a display
# of each test's own went away under the next test's feet whenever that test
# started within the while ("X connection to :N broken"), and a console test
# without a display left a desktop that had none. The desktop process also
# holds the output of the program that started it open for as long as it runs,
# so a program of ours, with its output in a log, starts it and keeps it.
# ctest runs these steps as fixtures:
#   wine_display.sh up STATE         starts Xvfb; STATE holds its display and pid
#   wine_display.sh keep STATE EXE   starts EXE, which runs until ended, to hold
#                                    the desktop (after the prefix is ready)
#   wine_display.sh run STATE CMD    starts CMD on that display (as is without one)
#   wine_display.sh release STATE    ends EXE and waits for Wine's programs to end
#   wine_display.sh down STATE       ends Xvfb
set -eu

# The screen xvfb-run gives, which the screenshots were taken on.
screen="1280x1024x24"
# Xvfb is ready when it names its display; it is given this long to.
ready_tries=600  # of 0.1 s

action=$1
state=$2
shift 2

display_pid() { sed -n 2p "$state" 2>/dev/null; }

display_up() {
  pid=$(display_pid)
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null
}

up() {
  if display_up; then return 0; fi
  rm -f "$state" "$state.number"
  # -displayfd: Xvfb takes a free display itself and writes its number once it
  # accepts connections, so neither a guessed number nor a fixed wait.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp \
    3>"$state.number" </dev/null >"$state.log" 2>&1 &
  pid=$!
  tries=0
  while [ ! -s "$state.number" ]; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$tries" -ge "$ready_tries" ]; then
      echo "Xvfb did not start:" >&2
      cat "$state.log" >&2
      kill "$pid" 2>/dev/null || true
      exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
  done
  printf '%s\n%s\n' "$(tr -d '\n' <"$state.number")" "$pid" >"$state"
  echo "Wine's tests draw on display :$(sed -n 1p "$state")"
}

# Ready once the program has told its process id, which means the desktop is up.
keep() {
  if ! display_up; then
    echo "no display: run $0 up first" >&2
    exit 1
  fi
  DISPLAY=":$(sed -n 1p "$state")" wine "$1" </dev/null >"$state.keeper.log" 2>&1 &
  keeper=$!
  echo "$keeper" >"$state.keeper"
  tries=0
  while [ ! -s "$state.keeper.log" ]; do
    if ! kill -0 "$keeper" 2>/dev/null || [ "$tries" -ge "$ready_tries" ]; then
      echo "$1 did not start under Wine" >&2
      exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
  done
}

release() {
  if [ -s "$state.keeper" ]; then kill "$(cat "$state.keeper")" 2>/dev/null || true; fi
  rm -f "$state.keeper" "$state.keeper.log"
  # Wine's programs, its desktop among them, end before their display does.
  wineserver -w || true
}

down() {
  if display_up; then kill "$(display_pid)"; fi
  rm -f "$state" "$state.number"
}

run() {
  if display_up; then
    DISPLAY=":$(sed -n 1p "$state")"
    export DISPLAY
  fi
  exec "$@"
}

case "$action" in
  up) up ;;
  keep) keep "$1" ;;
  run) run "$@" ;;
  release) release ;;
  down) down ;;
  *)
    echo "usage: $0 up|keep|run|release|down STATE [EXE | COMMAND...]" >&2
    exit 2
    ;;
esac
