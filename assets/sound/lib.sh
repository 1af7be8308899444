# Functions shared by the sound recipes. A recipe is run as: bash <key>.sh OUT.ogg WORKDIR
# and builds its sound in WORKDIR from sox synthesis and from voices played through the General
# MIDI SoundFont (voice.py). Every sox call uses -R and fluidsynth renders on its sample clock,
# so a rebuild gives the same bytes.
set -euo pipefail
out=$1
work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOX=${SOX:-sox}
export SOX
mkdir -p "$work" "$(dirname "$out")"
cd "$work"

RATE=44100

sx() { "$SOX" -R -V1 "$@"; }

# gen FILE EFFECT...: synthesise FILE from nothing, mono at the common rate, 12 dB down like the
# voices, so that mixes keep clear of full scale (sox clips there); ":" starts the next piece.
gen() {
    local file=$1
    shift
    local -a chain=()
    for e in "$@"; do
        [ "$e" = : ] && chain+=(gain -12)
        chain+=("$e")
    done
    sx -r $RATE -c 1 -n -e floating-point -b 32 "$file" "${chain[@]}" gain -12
}

# voice FILE BPM INSTRUMENT TOKEN...: one voice of a piece (see voice.py).
voice() { python3 "$here/voice.py" "$@"; }

# mix OUT [-v VOL] IN...: sum the inputs at the given volumes (no automatic scaling).
mix() {
    local o=$1
    shift
    sx -m "$@" -e floating-point -b 32 "$o"
}

# cat_ OUT IN...: play the inputs one after the other.
cat_() {
    local o=$1
    shift
    sx "$@" "$o"
}

stat_of() { sx "$1" -n stats 2>&1 | awk -v k="$2" 'index($0, k) == 1 { print $NF }'; }

# level IN OUT LUFS [PREROLL]: bring IN to the given integrated loudness (see loudness.py) with its
# peaks under -1.5 dBFS (the encoder overshoots a little), so that the sounds sit together without
# any clipping. Its DC is taken out first. A sound whose peaks would go over is limited: a compander
# with 2 ms of look-ahead pulls the peaks in, up to three times, and the rest is levelled again.
# The first PREROLL seconds only set up the filters and are then cut, so that a loop fed its own
# end first starts as it ends.
level() {
    local src=dc.wav lufs pk gain pass
    sx "$1" dc.wav highpass 10
    read -r lufs pk < <(measure dc.wav)
    for pass in 1 2 3; do
        gain=$(awk -v t="$3" -v l="$lufs" 'BEGIN { printf "%.2f", t - l }')
        awk -v g="$gain" -v p="$pk" 'BEGIN { exit !(p + g > -1.5) }' || break
        # Worked 12 dB down, as sox holds no level over full scale.
        sx "$src" limited$pass.wav gain "$(awk -v g="$gain" 'BEGIN { print g - 12 }')" \
            compand 0.002,0.12 2:-90,-90,-21,-21,-12,-17,-3,-14.5 0 -21 0.002
        src=limited$pass.wav
        read -r lufs pk < <(measure "$src")
    done
    gain=$(awk -v t="$3" -v l="$lufs" -v p="$pk" 'BEGIN { g = t - l; if (p + g > -1.5) g = -1.5 - p; printf "%.2f", g }')
    local -a skip=()
    [ -n "${4:-}" ] && skip=(trim "$4")
    case $2 in
    *.ogg) sx "$src" -C 6 "$2" gain "$gain" "${skip[@]}" ;;
    *) sx "$src" "$2" gain "$gain" "${skip[@]}" ;;
    esac
}

# measure FILE: its loudness in LUFS and its peak in dBFS.
measure() { echo "$(python3 "$here/loudness.py" "$1") $(stat_of "$1" "Pk lev dB")"; }

# finish IN LUFS: a one-shot: levelled, what rings on under -58 dBFS cut, short fades against clicks,
# and levelled again on what is left (a sound shorter than a block is measured over its own length),
# written as Ogg. Nothing under 40 Hz is kept, so that a short knock carries no offset.
finish() {
    sx "$1" deep.wav highpass 40
    level deep.wav levelled.wav "$2"
    sx levelled.wav trimmed.wav reverse silence 1 0.002 -58d reverse
    sx trimmed.wav faded.wav fade t 0.003 -0 0.01
    level faded.wav "$out" "$2"
}

# finish_loop IN LUFS: a loop: no fades, its ends already meet; its last second runs into it first.
finish_loop() {
    local total
    total=$(soxi -D "$1")
    sx "$1" end.wav trim "$(awk -v t="$total" 'BEGIN { print t - 1 }')"
    sx end.wav "$1" round.wav
    level round.wav "$out" "$2" 1
}

# wrap IN OUT SECONDS: cut IN to SECONDS and lay what rings on after that over its start, as if
# the piece had been playing round already; the loop then joins without a step.
wrap() {
    sx "$1" body.wav trim 0 "$3"
    sx "$1" tail.wav trim "$3"
    sx -m -v 1 body.wav -v 1 tail.wav -e floating-point -b 32 "$2"
}

# seam IN OUT OVERLAP: a loop of noise-like IN: its last OVERLAP seconds fade into its start.
seam() {
    local total
    total=$(soxi -D "$1")
    sx "$1" head.wav trim 0 "$3" fade q "$3"
    sx "$1" tail.wav trim "$(awk -v t="$total" -v x="$3" 'BEGIN { print t - x }')" reverse fade q "$3" reverse
    sx -m -v 1 head.wav -v 1 tail.wav -e floating-point -b 32 joined.wav
    sx "$1" middle.wav trim "$3" "$(awk -v t="$total" -v x="$3" 'BEGIN { print t - 2 * x }')"
    sx joined.wav middle.wav "$2"
}

# cut IN OUT SECONDS: keep the first SECONDS of IN, fading out over their last third, for a
# sampled note that would ring on past its sound's length.
cut() { sx "$1" "$2" trim 0 "$3" fade t 0 "$3" "$(awk -v s="$3" 'BEGIN { print s / 3 }')"; }

# rep N TOKEN...: the tokens N times over, for repeated bars.
rep() {
    local n=$1 i
    shift
    for ((i = 0; i < n; i++)); do printf '%s ' "$@"; done
}
