# Sourced by the install tests. Permissions mean nothing to root: as root, as_user runs a
# command as nobody, who may not write an installed prefix; as anyone else it runs it as is.
if [ "$(id -u)" -eq 0 ]; then
  as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups -- env HOME=/nonexistent "$@"; }
else
  as_user() { "$@"; }
fi

# user_folder DIR: makes DIR for the homes of as_user's runs and prints it.
user_folder() {
  mkdir -p "$1"
  [ "$(id -u)" -eq 0 ] && chown 65534:65534 "$1"
  echo "$1"
}
