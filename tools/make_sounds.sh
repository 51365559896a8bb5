#!/usr/bin/env bash
# Makes the game's sound assets in assets/sounds/ from nothing but sox's
# synthesiser: run `bash tools/make_sounds.sh`. The output is committed, so a
# build needs no sox. Random noise is seeded (sox -R): runs give the same files.
#
#   bg       background tune, 8 bars at 96 bpm (~20 s), ends on the dominant so
#            the mixer's loop back to bar 1 feels natural; every note fades
#            out inside its own slot, so the file starts and ends in silence
#            and the loop seam cannot click
#   photoS   camera shutter: two filtered noise clicks and a soft thump
#   btnS     soft pop: a short falling sine
#   moneyS   coin ding: two bright partials
#   apareS   sparkle: a quick rising chime arpeggio
#   prosopS  lather: a bed of soft noise with bubbles popping (1.5 s loop)
#   shower   running water: band-filtered pink and white noise (2 s loop)
#   dryer    hair dryer: motor hum under filtered airflow noise (2 s loop)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v sox >/dev/null || { echo "make_sounds.sh: sox is not installed (apt-get install sox libsox-fmt-all)" >&2; exit 1; }

out=assets/sounds
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100   # made at this rate: sox's pluck wants at least 44.1 kHz
final=22050  # and written at this one, mono
sx() { sox -R -V1 "$@"; }
# Silence of $2 seconds into $1.
silence() { sx -r $rate -c 1 -n -b 16 "$1" trim 0 "$2"; }

# ---- bg -------------------------------------------------------------------
# Semitones from A4 (440 Hz); sox's synth reads "%n" as that.
declare -A semi=(
    [F2]=-28 [G2]=-26 [A2]=-24 [B2]=-22
    [C3]=-21 [D3]=-19 [E3]=-17 [F3]=-16 [G3]=-14 [A3]=-12 [B3]=-10
    [C4]=-9 [D4]=-7 [E4]=-5 [F4]=-4 [G4]=-2 [A4]=0 [B4]=2
    [C5]=3 [D5]=5 [E5]=7 [F5]=8 [G5]=10
)
# Lengths in samples, so that notes add up to whole bars exactly: an eighth
# note is 13780 samples (96 bpm at 44100 Hz), a bar 8 eighths, the tune 8 bars.
eighth=13780
bar=$((8 * eighth))
tune=$((8 * bar))

# A plucked note that fills its slot and fades to silence before the slot ends.
# note OUT NOTE EIGHTHS GAIN_DB LOWPASS_HZ
note() {
    local dur=$(($3 * eighth))s
    sx -r $rate -c 1 -n -b 16 "$1" synth "$dur" pluck "%${semi[$2]}" \
        lowpass "$5" gain "$4" fade h 0.004 "$dur" 0.08
}

# A soft sine pad under one bar: slow in, slow out.
pad() {
    local files=() i=0
    for n in "${@:2}"; do
        sx -r $rate -c 1 -n -b 16 "$work/pad_$i.wav" synth ${bar}s sine "%${semi[$n]}" gain -24
        files+=("$work/pad_$i.wav")
        i=$((i + 1))
    done
    sx -m "${files[@]}" "$1" fade q 0.6 ${bar}s 0.9
}

# The tune: "NOTE:EIGHTHS" per bar, 8 eighths each.
melody=(
    "E4:2 G4:2 C5:4"
    "B4:2 A4:2 E4:4"
    "F4:2 A4:2 C5:2 A4:2"
    "G4:2 B4:2 D5:4"
    "E5:2 D5:2 C5:2 G4:2"
    "A4:2 C5:2 E5:4"
    "D5:2 C5:2 A4:2 F4:2"
    "G4:4 B4:2 D5:2"
)
# Chords, one a bar: an arpeggio of eighth notes over a pad.
chords=(
    "C3 G3 E3 G3 C3 G3 E3 G3"
    "A2 E3 C3 E3 A2 E3 C3 E3"
    "F2 C3 A2 C3 F2 C3 A2 C3"
    "G2 D3 B2 D3 G2 D3 B2 D3"
    "C3 G3 E3 G3 C3 G3 E3 G3"
    "A2 E3 C3 E3 A2 E3 C3 E3"
    "F2 C3 A2 C3 F2 C3 A2 C3"
    "G2 D3 B2 D3 G2 D3 B2 D3"
)
pads=("C3 E3 G3" "A2 C3 E3" "F2 A2 C3" "G2 B2 D3" "C3 E3 G3" "A2 C3 E3" "F2 A2 C3" "G2 B2 D3")

mel=() arp=() padf=()
k=0
for b in "${!melody[@]}"; do
    for item in ${melody[$b]}; do
        f="$work/m_$k.wav"
        note "$f" "${item%%:*}" "${item##*:}" -6 3200
        mel+=("$f")
        k=$((k + 1))
    done
    for n in ${chords[$b]}; do
        f="$work/a_$k.wav"
        note "$f" "$n" 1 -14 1400
        arp+=("$f")
        k=$((k + 1))
    done
    f="$work/p_$b.wav"
    # shellcheck disable=SC2086
    pad "$f" ${pads[$b]}
    padf+=("$f")
done
sx "${mel[@]}" "$work/melody.wav"
sx "${arp[@]}" "$work/arp.wav"
sx "${padf[@]}" "$work/pads.wav"
sx -m "$work/melody.wav" "$work/arp.wav" "$work/pads.wav" "$work/dry.wav"
# The reverb's tail past the end is folded back onto the start, as it would
# sound when the tune loops: the wet signal then runs on across the seam.
sx "$work/dry.wav" "$work/wet.wav" pad 0 3 reverb 25 50 60
sx "$work/wet.wav" "$work/head.wav" trim 0 ${tune}s
sx "$work/wet.wav" "$work/tail.wav" trim ${tune}s
sx "$work/tail.wav" "$work/tailPadded.wav" pad 0 $((tune - $(soxi -s "$work/tail.wav")))s
sx -m -v 1 "$work/head.wav" -v 1 "$work/tailPadded.wav" "$work/bg.wav" gain -n -8
sx "$work/bg.wav" -C 3 -r $final "$out/bg.ogg"

# ---- photoS -----------------------------------------------------------------
click() {  # OUT GAIN_DB: a bright noise click, 40 ms
    sx -r $rate -c 1 -n -b 16 "$1" synth 0.04 whitenoise highpass 1200 lowpass 7000 \
        gain "$2" fade p 0.001 0.04 0.035
}
click "$work/c1.wav" -4
click "$work/c2.wav" -8
sx -r $rate -c 1 -n -b 16 "$work/thump.wav" synth 0.06 sine 180:70 gain -10 fade q 0.002 0.06 0.05
silence "$work/gap.wav" 0.07
silence "$work/tail.wav" 0.09
sx "$work/c1.wav" "$work/gap.wav" "$work/c2.wav" "$work/tail.wav" "$work/clicks.wav"
sx "$work/thump.wav" "$work/thumpPadded.wav" pad 0 0.14
sx -m "$work/clicks.wav" "$work/thumpPadded.wav" -r $final "$out/photoS.wav" gain -n -4 \
    fade h 0 0.2 0.01

# ---- btnS -------------------------------------------------------------------
sx -r $rate -c 1 -n -b 16 -r $final "$out/btnS.wav" synth 0.07 sine 880:330 \
    fade q 0.002 0.07 0.06 gain -n -10

# ---- moneyS -----------------------------------------------------------------
# Several tones at once are channels of the input (-c before -n), remixed to one.
sx -r $rate -c 2 -n -b 16 "$work/ding1.wav" synth 0.55 sine 1975.5 sine 3951 remix 1,2 \
    fade p 0.002 0.55 0.5
sx -r $rate -c 2 -n -b 16 "$work/ding2.wav" synth 0.47 sine 2637 sine 5274 remix 1,2 \
    fade p 0.002 0.47 0.45
sx "$work/ding2.wav" "$work/ding2Late.wav" pad 0.08 0
sx -m "$work/ding1.wav" "$work/ding2Late.wav" -r $final "$out/moneyS.wav" gain -n -6

# ---- apareS -----------------------------------------------------------------
chime=()
for i in 0 1 2 3 4; do
    freq=(1046.5 1318.5 1568 2093 2637)
    sx -r $rate -c 1 -n -b 16 "$work/ch_$i.wav" synth 0.5 pluck "${freq[$i]}" \
        fade p 0.002 0.5 0.45
    sx "$work/ch_$i.wav" "$work/chp_$i.wav" pad "$(awk -v i=$i 'BEGIN { print i * 0.06 }')" \
        "$(awk -v i=$i 'BEGIN { print (4 - i) * 0.06 }')"
    chime+=("$work/chp_$i.wav")
done
sx -m "${chime[@]}" -r $final "$out/apareS.wav" reverb 30 40 80 gain -n -6 fade h 0 0.74 0.05

# ---- prosopS ----------------------------------------------------------------
sx -r $rate -c 1 -n -b 16 "$work/foam.wav" synth 1.5 pinknoise band 900 600 \
    tremolo 7 40 gain -22
bubbles=("$work/foam.wav")
i=0
# "start pitchFrom pitchTo": each bubble rises in pitch as it pops.
for b in "0.05 500 1100" "0.19 700 1500" "0.31 450 950" "0.42 800 1700" "0.58 600 1300" \
         "0.71 520 1150" "0.83 900 1900" "0.97 480 1000" "1.08 750 1600" "1.22 560 1200" \
         "1.33 850 1800"; do
    set -- $b
    sx -r $rate -c 1 -n -b 16 "$work/bub_$i.wav" synth 0.035 sine "$2:$3" \
        fade p 0.002 0.035 0.03 gain -12
    sx "$work/bub_$i.wav" "$work/bubp_$i.wav" pad "$1" 0 trim 0 1.5 pad 0 1.5 trim 0 1.5
    bubbles+=("$work/bubp_$i.wav")
    i=$((i + 1))
done
sx -m "${bubbles[@]}" "$work/lather.wav" gain -n -8 fade h 0.03 1.5 0.03
sx "$work/lather.wav" -C 3 -r $final "$out/prosopS.ogg"

# ---- shower -----------------------------------------------------------------
sx -r $rate -c 1 -n -b 16 "$work/spray.wav" synth 2 pinknoise sinc 400-8000 gain -6
sx -r $rate -c 1 -n -b 16 "$work/hiss.wav" synth 2 whitenoise sinc 5000-9000 gain -22
sx -r $rate -c 1 -n -b 16 "$work/patter.wav" synth 2 brownnoise sinc 150-900 tremolo 11 30 gain -3
sx -m "$work/spray.wav" "$work/hiss.wav" "$work/patter.wav" "$work/shower.wav" \
    gain -n -9 fade h 0.05 2 0.05
sx "$work/shower.wav" -C 3 -r $final "$out/shower.ogg"

# ---- dryer ------------------------------------------------------------------
sx -r $rate -c 1 -n -b 16 "$work/air.wav" synth 2 pinknoise lowpass 3000 highpass 150 gain -4
sx -r $rate -c 3 -n -b 16 "$work/hum.wav" synth 2 sine 118 sine 236 sine 354 remix 1,2,3 gain -16
sx -r $rate -c 1 -n -b 16 "$work/whine.wav" synth 2 sine 940 tremolo 5 20 gain -32
sx -m "$work/air.wav" "$work/hum.wav" "$work/whine.wav" "$work/dryer.wav" \
    gain -n -9 fade h 0.05 2 0.05
sx "$work/dryer.wav" -C 3 -r $final "$out/dryer.ogg"

ls -l "$out"
