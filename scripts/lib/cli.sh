# Sourced by the scripts: --help prints the comment at the top of the script
# (from its "usage:" line), and a wrong argument is refused in one line.
me=$(basename "$0")

# usage: the script's leading comment.
usage() { sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; }

# wrong_argument ARG: one line naming ARG on stderr, exit status 2.
wrong_argument() {
  echo "$me: unknown argument: $1 (--help prints the usage)" >&2
  exit 2
}

# no_arguments "$@": for a script that takes none but --help.
no_arguments() {
  [ $# -eq 0 ] && return 0
  case $1 in
    -h | --help) usage; exit 0 ;;
  esac
  wrong_argument "$1"
}
