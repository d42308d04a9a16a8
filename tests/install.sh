#!/usr/bin/env bash
# Installs the game, moves the prefix, and starts the game through a link: soundly, and with each start-up fault.
# Usage: xvfb-run -a tests/install.sh BUILD-FOLDER
set -euo pipefail

work=$(mktemp -d)
running=
trap '[[ -z $running ]] || kill "$running" || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data
game=$work/link

fail() {
    echo "FAILED: $1" >&2
    tail -n 20 "$work"/*.log >&2
    exit 1
}

# The window opens before the game is set up, but a request to quit is only seen by the frame loop.
start() {
    "$game" >"$work/game.log" 2>&1 &
    running=$!
    timeout 120 xdotool search --sync --onlyvisible --name Glintfall >/dev/null || fail "no window opened"
}

quit() {
    kill "$running"
    wait "$running" || fail "the game ended with status $?"
    running=
    ! grep -q ' error: ' "$work/game.log" || fail "the game logged an error"
}

# refuses <what the one line says> <command>...
refuses() {
    local status=0
    timeout 120 "${@:2}" >"$work/refusal.log" 2>&1 || status=$?
    ((status > 0 && status < 124)) || fail "status $status for '$1'"
    [[ $(wc -l <"$work/refusal.log") == 1 ]] && grep -qiF -e "$1" "$work/refusal.log" || fail "not one line with '$1'"
}

cmake --install "$1" --prefix "$work/first" >"$work/install.log"
prefix="$work/moved prefix"
mv "$work/first" "$prefix"
ln -s "$prefix/bin/glintfall" "$game"
cd "$work"

# Either validator passes some faults with status 0: desktop-file-validate its warnings and hints, and
# appstreamcli all but errors and warnings unless it is strict. Only appstreamcli's pedantic notes may stay.
desktop-file-validate "$prefix"/share/applications/*.desktop >"$work/validate.log" 2>&1 &&
    [[ ! -s $work/validate.log ]] || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic --strict "$prefix"/share/metainfo/*.xml >"$work/validate.log" 2>&1 ||
    fail "appstreamcli validate"
[[ $("$game" --help) == *--data-dir* ]] || fail "--help"
for program in "$game" "$prefix/bin/glintfall-server"; do
    [[ $("$program" --version) =~ [0-9]+\.[0-9]+\.[0-9]+ ]] || fail "$program --version"
done
version=$("$game" --version)
grep -qF "<release version=\"${version#glintfall }\"" "$prefix"/share/metainfo/*.xml || fail "no release of $version"

start
refuses "another running copy" "$game"
quit

# An option that the game cannot use is refused before the data folder is made.
while read -r option value; do
    refuses "$option: \"$value\"" "$game" --data-dir unmade "$option" "$value" </dev/null
    [[ ! -e unmade ]] || fail "the data folder was made for $option $value"
done <<'END'
--lang xx
--lang DE
--server ftp://example.org
--server example.org
--server http://127.0.0.1:99999
--server http://[::1
--server http://game example.org
--size abc
--seed -1
--seed 0x10
--seed 99999999999999999999
END

refuses display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$game"
touch file
refuses "cannot be written" "$game" --data-dir file/data

settings=data/glintfall/settings.db
echo "This is no database, but it may be all that is left of someone's progress." | tee damaged >"$settings"
SDL_AUDIODRIVER=absent start
quit
grep -q "without sound" game.log || fail "the missing sound device was not reported"
cmp damaged "$settings".* || fail "the damaged settings were not kept"
