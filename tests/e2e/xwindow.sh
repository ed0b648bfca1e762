# Sourced by the scripts that drive the real program under Xvfb with xdotool.

# with_own_display COMMAND...: runs COMMAND under an X server of its own and exits with its
# status. Scripts run side by side (ctest -j, other checkouts on this machine), and a server
# that starts on a number another one is just leaving gets only part of its sockets, so
# clients reach the wrong one: each try takes a random number far from xvfb-run's, and a
# server is used only when it got all its sockets and answers. -noreset: a server resets
# whenever its last client leaves (each xdotool call is one), and a program connecting
# during the reset is turned away.
with_own_display() {
  local dir server="" display="" status=0
  dir=$(mktemp -d)
  for _ in $(seq 20); do
    display=$((200 + RANDOM % 800))
    [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$dir/log" 2>&1 &
    server=$!
    for _ in $(seq 100); do
      kill -0 "$server" 2>/dev/null || break
      xprop -display ":$display" -root >/dev/null 2>&1 && break
      sleep 0.1
    done
    if kill -0 "$server" 2>/dev/null && ! grep -q 'Listener' "$dir/log" &&
      xprop -display ":$display" -root >/dev/null 2>&1; then
      break
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=""
  done
  if [ -z "$server" ]; then
    echo "no X server of our own would start:" >&2
    cat "$dir/log" >&2
    rm -rf "$dir"
    exit 1
  fi
  DISPLAY=:$display XAUTHORITY=/dev/null "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    kill -0 "$server" 2>/dev/null || echo "the X server of display :$display had ended" >&2
    tail -n 20 "$dir/log" >&2
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$dir"
  exit "$status"
}

# in_own_display "$0" "$@", at the top of a script that drives a real window: the first run
# starts the script again under an X server of its own and ends with its status; the run
# inside goes on, with Qt on that server.
in_own_display() {
  if [ -z "${E2E_INNER:-}" ]; then
    export E2E_INNER=1
    with_own_display bash "$@"
  fi
  unset QT_QPA_PLATFORM
}

# window_named PATTERN: the id of the first visible window whose name matches, waiting up to
# 15 s; empty when none appeared.
window_named() {
  local win=""
  for _ in $(seq 150); do
    win=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$win" ] && break
    sleep 0.1
  done
  echo "$win"
}

# focus_window WIN: keys go where the X input focus is, so put it on WIN first.
focus_window() {
  for _ in $(seq 100); do
    xdotool windowfocus "$1" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# type_modifying WIN TEXT: types TEXT into WIN; fails unless the caption then shows the
# document as modified.
type_modifying() {
  local title=""
  xdotool type --delay 50 "$2"
  for _ in $(seq 100); do
    title=$(xdotool getwindowname "$1" 2>/dev/null || true)
    case "$title" in "* "*) return 0 ;; esac
    sleep 0.1
  done
  echo "typing did not modify the document: $title"
  return 1
}

# Run rather than sourced (bash xwindow.sh COMMAND...): COMMAND under a display of its own.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  with_own_display "$@"
fi
