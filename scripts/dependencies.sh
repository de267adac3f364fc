# Sourced by run.sh and test.sh: installs the Debian packages Rankora needs,
# skipping apt-get entirely when every one of them is already there.
rankora_packages=(
  g++ cmake make pkg-config
  libicu-dev
  qt6-base-dev qt6-svg-dev
  qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev time
  libxlsxwriter-dev nlohmann-json3-dev
  python3-html5lib python3-openpyxl python3-jsonschema locales poppler-utils
  cmark-gfm
  fonts-liberation2
  dpkg-dev file lintian strace
  desktop-file-utils appstream man-db
)

rankora_install_dependencies() {
  local missing=()
  local package
  for package in "${rankora_packages[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
