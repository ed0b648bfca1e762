# Sourced by the scripts that drive the real program under Xvfb with xdotool.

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
