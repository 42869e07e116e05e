# Shared by the scripts beside it: where the project is, and how missing packages get installed.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

apt_install() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >&2
}

need_packages() {
  local package
  for package; do
    [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] && continue
    as_root dpkg --add-architecture i386
    as_root apt-get update -qq >&2
    apt_install "$@"
    return
  done
}

# The build needs Wine too: type libraries import the standard one that it ships.
need_wine() { need_packages wine wine64 wine32:i386 wine32-preloader:i386 fonts-wine fonts-liberation xvfb; }
