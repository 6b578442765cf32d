# Sourced by check.sh and try.sh. require_packages PACKAGE...: as root, installs the Debian packages
# of the list that are missing; as another user, names them and fails. A package of the i386
# architecture ("wine32:i386") adds that architecture first.
require_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local i386="" hint=""
  if printf '%s\n' "${missing[@]}" | grep -q ':i386$'; then
    i386=1
    hint=", after 'dpkg --add-architecture i386' and 'apt-get update'"
  fi
  if [[ $(id -u) -ne 0 ]]; then
    echo "missing packages: ${missing[*]}" >&2
    echo "install them as root (apt-get install ${missing[*]}$hint), or run this as root" >&2
    return 1
  fi
  if [[ -n $i386 ]]; then
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  fi
  echo "installing ${missing[*]}" >&2
  apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
