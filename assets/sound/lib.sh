# Functions shared by the sound recipes. A recipe is run as: bash <key>.sh OUT.ogg WORKDIR
# and builds its sound from sox synthesis in WORKDIR. Every sox call uses -R, so a rebuild
# gives the same bytes.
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

# gen FILE EFFECT...: synthesise FILE from nothing, mono at the common rate.
gen() {
    local file=$1
    shift
    sx -r $RATE -c 1 -n -b 16 "$file" "$@"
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

# level IN OUT RMS_DB: bring IN to the given loudness, but keep its peaks under -1.5 dBFS (the encoder overshoots a little), so
# that the sounds sit together without any clipping.
level() {
    local rms pk gain
    rms=$(stat_of "$1" "RMS lev dB")
    pk=$(stat_of "$1" "Pk lev dB")
    gain=$(awk -v t="$3" -v r="$rms" -v p="$pk" 'BEGIN { g = t - r; if (p + g > -1.5) g = -1.5 - p; printf "%.2f", g }')
    case $2 in
    *.ogg) sx "$1" -C 6 "$2" gain "$gain" ;;
    *) sx "$1" -b 16 "$2" gain "$gain" ;;
    esac
}

# finish IN RMS_DB: a one-shot: short fades against clicks, levelled, written as Ogg.
finish() {
    sx "$1" faded.wav fade t 0.003 -0 0.01
    level faded.wav "$out" "$2"
}

# finish_loop IN RMS_DB: a loop: no fades, its ends already meet.
finish_loop() { level "$1" "$out" "$2"; }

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

# rep N TOKEN...: the tokens N times over, for repeated bars.
rep() {
    local n=$1 i
    shift
    for ((i = 0; i < n; i++)); do printf '%s ' "$@"; done
}
