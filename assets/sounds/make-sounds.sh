#!/usr/bin/env bash
# Synthesises every sound of the game with SoX and writes <name>.ogg next to this script.
# Nothing is sampled: tones, noise, envelopes, filters and reverb only.
# Needs: sox, libsox-fmt-all. Output is deterministic (sox -R), so re-running changes nothing.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
RATE=44100
TMP="$(mktemp -d "${TMPDIR:-/tmp}/tolm-sounds.XXXXXX")"
# KEEP_WORK=1 keeps the intermediate WAV files for inspection.
if [[ -z ${KEEP_WORK:-} ]]; then trap 'rm -rf "$TMP"' EXIT; else echo "work files in $TMP"; fi
mkdir -p "$TMP/cache"

# Loudness targets. Effects are matched on loud_db (below); the peak cap leaves room for the
# small overshoot of Vorbis coding.
FX_LOUD=-17
FX_PEAK_CAP=-2.5
MUSIC_LOUD=-22 # a good 5 dB under the effects
MUSIC_PEAK=-5.5
OGG_QUALITY=3

# ---------------------------------------------------------------- basic helpers

# Work files: mono, 44.1 kHz, 32-bit, repeatable noise.
gen() { local out=$1; shift; sox -R -r "$RATE" -c 1 -n -b 32 "$out" "$@"; }
# genc CHANNELS OUT ...: one synth wave per channel, to be folded to mono with remix.
genc() { local c=$1 out=$2; shift 2; sox -R -r "$RATE" -c "$c" -n -b 32 -c 1 "$out" "$@"; }
fx() { local in=$1 out=$2; shift 2; sox -R "$in" -b 32 "$out" "$@"; }

# Seconds (or "123s" samples) -> samples.
smp() {
  case $1 in
    *s) echo "${1%s}" ;;
    *) awk -v t="$1" -v r="$RATE" 'BEGIN { printf "%d", t * r + 0.5 }' ;;
  esac
}
len_of() { soxi -s "$1"; }
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# Note name (C4, F#3, Bb5) -> Hz, equal temperament, A4 = 440.
hz() {
  awk -v n="$1" 'BEGIN {
    i = index("C D EF G A B", substr(n, 1, 1)) - 1; r = substr(n, 2); a = 0
    while (substr(r, 1, 1) == "#") { a++; r = substr(r, 2) }
    while (substr(r, 1, 1) == "b") { a--; r = substr(r, 2) }
    printf "%.4f", 440 * 2 ^ (((r + 1) * 12 + i + a - 69) / 12) }'
}

# tone OUT LEN ATT T60 WAVE...: one struck tone exactly LEN long: half-sine attack of ATT s,
# then an exponential decay that reaches -60 dB after T60 s. A tone cut short by LEN gets a
# 5 ms tail fade so the cut never clicks. WAVE is a synth description such as "sine 440".
tone() {
  local out=$1 n att=$3 t60=$4 x
  n=$(smp "$2"); shift 4
  x=$(awk -v t="$t60" -v r="$RATE" 'BEGIN { printf "%d", t / 0.6 * r }')
  if ((x <= n)); then
    gen "$out" synth "${x}s" "$@" fade h "$att" fade l 0 "${x}s" "${x}s" $( ((x < n)) && echo pad 0 $((n - x))s)
  else
    gen "$out" synth "${x}s" "$@" fade h "$att" fade l 0 "${x}s" "${x}s" \
      trim 0 "${n}s" fade h 0 "${n}s" 220s
  fi
}

# sweep OUT LEN T60 F1 F2 [WAVE]: a tone gliding exponentially from F1 to F2 over LEN,
# with the decay of tone(); a long decay is cut at LEN with a short fade.
sweep() {
  local out=$1 n t60=$3 f1=$4 f2=$5 wave=${6:-sine} x fx2
  n=$(smp "$2")
  x=$(awk -v t="$t60" -v r="$RATE" 'BEGIN { printf "%d", t / 0.6 * r }')
  if ((x < n)); then x=$n; fi
  # Render the whole decay length, the glide carried on at the same rate, then cut to LEN.
  fx2=$(awk -v a="$f1" -v b="$f2" -v x="$x" -v n="$n" 'BEGIN { printf "%.4f", a * (b / a) ^ (x / n) }')
  # SoX 14.4's smooth exponential glide ("/") only works for sine; other waves use "-".
  local g=/
  [[ $wave == sine ]] || g=-
  gen "$out" synth "${x}s" "$wave" "$f1$g$fx2" fade h 0.002 fade l 0 "${x}s" "${x}s" \
    trim 0 "${n}s" fade h 0 "${n}s" 110s
}

# sizeto IN OUT LEN [FADE]: cut or pad to exactly LEN (seconds or "123s"); a cut gets a
# half-sine fade over its last FADE seconds (5 ms when not given).
sizeto() {
  local in=$1 out=$2 n m
  n=$(smp "$3")
  m=$(len_of "$in")
  if ((m > n)); then sox "$in" -b 32 "$out" trim 0 "${n}s" fade h 0 "${n}s" "${4:-0.005}"
  elif ((m < n)); then sox "$in" -b 32 "$out" pad 0 "$((n - m))s"
  else cp "$in" "$out"; fi
}

# mix OUT LAYER...: LAYER is FILE@OFFSET@VOLUME (offset in seconds or samples "123s").
mix() {
  local out=$1; shift
  local args=() layer f o v
  for layer in "$@"; do
    IFS=@ read -r f o v <<<"$layer"
    args+=(-v "${v:-1}" "|sox -R $f -p pad $(smp "${o:-0}")s")
  done
  if ((${#args[@]} == 3)); then
    IFS=@ read -r f o v <<<"$1"
    sox -R "$f" -b 32 "$out" pad "$(smp "${o:-0}")s" vol "${v:-1}"
  else
    sox -R -m "${args[@]}" -b 32 "$out"
  fi
}

# rotate IN OUT K: circular shift right by K samples (sample i moves to i+K mod length).
rotate() {
  local in=$1 out=$2 k=$3 n
  n=$(len_of "$in")
  k=$((k % n))
  if ((k == 0)); then cp "$in" "$out"; return; fi
  sox "$in" -b 32 "$TMP/rot_a.wav" trim "$((n - k))s"
  sox "$in" -b 32 "$TMP/rot_b.wav" trim 0 "$((n - k))s"
  sox "$TMP/rot_a.wav" "$TMP/rot_b.wav" -b 32 "$out"
}

# loopfx IN OUT EFFECT...: apply effects with memory (filters, reverb) as if the sound were
# already looping: run them over two copies and keep the second, whose start then holds the
# tail of the end. The result has the input's length and no seam.
loopfx() {
  local in=$1 out=$2 n; shift 2
  n=$(len_of "$in")
  sox "$in" "$in" -b 32 "$TMP/lfx_2.wav"
  sox -R "$TMP/lfx_2.wav" -b 32 "$TMP/lfx_w.wav" "$@"
  sox "$TMP/lfx_w.wav" -b 32 "$out" trim "${n}s" "${n}s"
}

# ---------------------------------------------------------------- instruments
# inst_NAME OUT TOKEN N: render one note (or drum hit) TOKEN exactly N samples long.

# Soft marimba: fundamental plus the tuned fourth partial that dies away quickly.
marimba_note() {
  local out=$1 f=$2 n=$3 bright=$4 t60
  t60=$(calc "1.3 * (262 / $f) ^ 0.35")
  tone "$TMP/m1.wav" "${n}s" 0.003 "$t60" sine "$f"
  tone "$TMP/m4.wav" "${n}s" 0.001 "$(calc "$t60 / 6")" sine "$(calc "$f * 4")"
  mix "$out" "$TMP/m1.wav@0@0.9" "$TMP/m4.wav@0@$bright"
}
inst_marimba() { marimba_note "$1" "$(hz "$2")" "$3" 0.12; }
inst_marimba_soft() { marimba_note "$1" "$(hz "$2")" "$3" 0.05; }

# Round sine bass with a touch of second harmonic.
inst_bass() {
  local f; f=$(hz "$2")
  tone "$TMP/b1.wav" "$3s" 0.012 2.2 sine "$f"
  tone "$TMP/b2.wav" "$3s" 0.012 0.8 sine "$(calc "$f * 2")"
  mix "$1" "$TMP/b1.wav@0@0.85" "$TMP/b2.wav@0@0.15"
}

# Warm pad chord ("F3+A3+C4"): slightly detuned sines and a triangle per note, a slow swell
# that holds for about a bar and then fades while the next chord swells in.
PAD_HOLD=1
inst_pad() {
  local out=$1 n=$3 s f k=0 layers=() note
  s=$(smp "$PAD_HOLD")
  ((s > n)) && s=$n
  for note in ${2//+/ }; do
    f=$(hz "$note")
    genc 3 "$TMP/pad$k.wav" synth "${s}s" sine "$f" sine "$(calc "$f * 1.0035")" triangle "$(calc "$f * 0.9975")" \
      remix 1v0.4,2v0.35,3v0.25 gain -3 lowpass 1000
    layers+=("$TMP/pad$k.wav@0@0.3")
    k=$((k + 1))
  done
  mix "$TMP/padmix.wav" "${layers[@]}"
  fx "$TMP/padmix.wav" "$TMP/padenv.wav" fade h 0.8 "${s}s" 1.2
  sizeto "$TMP/padenv.wav" "$out" "${n}s"
}

# Staccato lead: narrow square through a lowpass (a friendly chiptune voice).
inst_lead() {
  local f; f=$(hz "$2")
  tone "$TMP/l1.wav" "$3s" 0.003 0.32 square "$f" 0 0 30
  fx "$TMP/l1.wav" "$1" gain -6 highpass 30 lowpass 2600 lowpass 4000 # highpass: the narrow pulse has DC
}

# Plucky saw for the fever arpeggio.
inst_pluck() {
  local f; f=$(hz "$2")
  tone "$TMP/p1.wav" "$3s" 0.002 0.22 sawtooth "$f"
  fx "$TMP/p1.wav" "$1" gain -6 lowpass 3200 lowpass 3200
}

# Short bass for the fast loops.
inst_fbass() {
  local f; f=$(hz "$2")
  tone "$TMP/fb1.wav" "$3s" 0.004 0.3 sine "$f"
  tone "$TMP/fb2.wav" "$3s" 0.004 0.2 square "$f"
  fx "$TMP/fb2.wav" "$TMP/fb2f.wav" gain -6 lowpass 500 lowpass 700
  mix "$1" "$TMP/fb1.wav@0@0.7" "$TMP/fb2f.wav@0@0.3"
}

# Percussion: k kick, c clap, h closed hat, o open hat, t/w wood block high/low, b1-b3 bubbles.
inst_drum() {
  local out=$1 d=$2 n=$3
  case $d in
    k)
      sweep "$TMP/d.wav" 0.18 0.16 150 45
      sizeto "$TMP/d.wav" "$out" "${n}s" ;;
    c)
      tone "$TMP/d1.wav" 0.16 0.001 0.13 whitenoise
      fx "$TMP/d1.wav" "$TMP/d2.wav" gain -6 highpass 900 lowpass 4500
      tone "$TMP/d3.wav" 0.16 0.001 0.07 sine 210
      mix "$TMP/d.wav" "$TMP/d2.wav@0@0.8" "$TMP/d3.wav@0@0.3"
      sizeto "$TMP/d.wav" "$out" "${n}s" ;;
    h)
      tone "$TMP/d1.wav" 0.05 0.001 0.035 whitenoise
      fx "$TMP/d1.wav" "$TMP/d.wav" gain -6 highpass 7000 highpass 5000
      sizeto "$TMP/d.wav" "$out" "${n}s" ;;
    o)
      tone "$TMP/d1.wav" 0.2 0.002 0.14 whitenoise
      fx "$TMP/d1.wav" "$TMP/d.wav" gain -6 highpass 6000 highpass 4000
      sizeto "$TMP/d.wav" "$out" "${n}s" ;;
    t | w)
      local f=1900
      [[ $d == w ]] && f=1400
      tone "$TMP/d1.wav" 0.07 0.0008 0.05 sine "$f"
      tone "$TMP/d2.wav" 0.07 0.0008 0.02 sine "$(calc "$f * 2.7")"
      mix "$TMP/d.wav" "$TMP/d1.wav@0@0.8" "$TMP/d2.wav@0@0.2"
      sizeto "$TMP/d.wav" "$out" "${n}s" ;;
    b1 | b2 | b3)
      # A bubble: a short sine whose pitch rises as it detaches.
      local f1=420 f2=900
      [[ $d == b2 ]] && f1=560 f2=1250
      [[ $d == b3 ]] && f1=330 f2=700
      sweep "$TMP/d.wav" 0.05 0.045 "$f1" "$f2"
      sizeto "$TMP/d.wav" "$out" "${n}s" ;;
    *) echo "unknown drum $d" >&2; exit 1 ;;
  esac
}

# Render one event through the cache (loops repeat the same notes a lot).
render() {
  local inst=$1 tok=$2 n=$3 f
  f="$TMP/cache/${inst}_${tok//[#+]/_}_$n.wav"
  [[ -f $f ]] || "inst_$inst" "$f" "$tok" "$n"
  echo "$f"
}

# voice OUT INST UNIT K "TOK:LEN ...": a loop-periodic track. LEN is in UNITs (samples);
# "r" is a rest. Events go round-robin to K sub-voices, so each note rings until the next
# note of its sub-voice; the last note of each sub-voice wraps round to the loop start.
voice() {
  local out=$1 inst=$2 unit=$3 k=$4 toks=$5
  local -a st=() nt=()
  local t=0 tok note l
  for tok in $toks; do
    note=${tok%%:*} l=${tok##*:}
    [[ $note != r ]] && { st+=("$t"); nt+=("$note"); }
    t=$((t + l))
  done
  if [[ -n ${LOOP_UNITS:-} ]] && ((t != LOOP_UNITS)); then
    echo "voice $out: $t units, the loop has $LOOP_UNITS" >&2
    exit 1
  fi
  local total=$((t * unit)) ne=${#st[@]} v j nxt layers=()
  for ((v = 0; v < k && v < ne; v++)); do
    local files=()
    for ((j = v; j < ne; j += k)); do
      if ((j + k < ne)); then nxt=$((st[j + k] * unit)); else nxt=$((total + st[v] * unit)); fi
      files+=("$(render "$inst" "${nt[j]}" $((nxt - st[j] * unit)))")
    done
    if ((${#files[@]} == 1)); then cp "${files[0]}" "$TMP/vcat.wav"; else sox "${files[@]}" -b 32 "$TMP/vcat.wav"; fi
    rotate "$TMP/vcat.wav" "$TMP/voice_$v.wav" $((st[v] * unit))
    layers+=("$TMP/voice_$v.wav@0@$(calc "1 / $k")")
  done
  mix "$out" "${layers[@]}"
}

# ---------------------------------------------------------------- finishing

peak_db() { sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'; }
# loud_db FILE: a rough loudness: the RMS of the loudest 100 ms, measured through a 300 Hz
# highpass because the ear hears low thumps as much quieter than their level suggests.
loud_db() { "$HERE/check-sounds.sh" --loudness "$1"; }

# encode IN NAME GAIN CAP: write NAME.ogg with GAIN dB; if Vorbis coding pushes the peak
# above CAP dBFS, lower the gain by the excess and encode again.
encode() {
  local in=$1 name=$2 g=$3 cap=$4 out="$HERE/$2.ogg" pk over try
  for try in 1 2 3; do
    sox -R "$in" -C "$OGG_QUALITY" "$out" gain "$g"
    pk=$(peak_db "$out")
    over=$(calc "$pk - ($cap)")
    if awk -v o="$over" 'BEGIN { exit !(o <= 0) }'; then return; fi
    g=$(calc "$g - $over - 0.2")
  done
  echo "$name: peak $pk dBFS still above $cap after re-encoding" >&2
  exit 1
}

# finish_fx NAME IN [DB]: bring an effect to the effect loudness (plus DB), but keep its peak
# under the cap.
finish_fx() {
  local name=$1 in=$2 pk rp g
  pk=$(peak_db "$in") rp=$(loud_db "$in")
  g=$(awk -v pk="$pk" -v rp="$rp" -v t="$(calc "$FX_LOUD + ${3:-0}")" -v c="$FX_PEAK_CAP" \
    'BEGIN { g = t - rp; if (pk + g > c) g = c - pk; printf "%.2f", g }')
  encode "$in" "$name" "$g" -1.5
  echo "made $name.ogg"
}

# Music: bring it to the music loudness, but never above the music peak level.
finish_music() {
  local name=$1 in=$2 pk rp g
  pk=$(peak_db "$in") rp=$(loud_db "$in")
  g=$(awk -v pk="$pk" -v rp="$rp" -v t="$MUSIC_LOUD" -v c="$MUSIC_PEAK" \
    'BEGIN { g = t - rp; if (pk + g > c) g = c - pk; printf "%.2f", g }')
  encode "$in" "$name" "$g" "$(calc "$MUSIC_PEAK + 0.5")"
  echo "made $name.ogg"
}

W=$TMP # short alias for work files below

# ---------------------------------------------------------------- effects

# button: a small round "pok" that falls in pitch.
sweep "$W/bt1.wav" 0.09 0.07 1150 560
sweep "$W/bt2.wav" 0.09 0.04 2300 1120
mix "$W/button.wav" "$W/bt1.wav@0@0.85" "$W/bt2.wav@0@0.15"
finish_fx button "$W/button.wav"

# Bell: a fundamental with the inharmonic partials of a small bell, upper ones dying faster.
bell() {
  local out=$1 f=$2 len=$3 t60=$4
  tone "$W/bl1.wav" "$len" 0.002 "$t60" sine "$f"
  tone "$W/bl2.wav" "$len" 0.001 "$(calc "$t60 * 0.5")" sine "$(calc "$f * 2.76")"
  tone "$W/bl3.wav" "$len" 0.001 "$(calc "$t60 * 0.25")" sine "$(calc "$f * 5.40")"
  mix "$out" "$W/bl1.wav@0@0.75" "$W/bl2.wav@0@0.18" "$W/bl3.wav@0@0.07"
}

# clear: a two-note bell, a fifth up: "ta-ding".
bell "$W/cl1.wav" "$(hz C6)" 0.5 0.35
bell "$W/cl2.wav" "$(hz G6)" 0.46 0.42
mix "$W/cl.wav" "$W/cl1.wav@0@0.6" "$W/cl2.wav@0.09@0.7"
fx "$W/cl.wav" "$W/tail.wav" gain -4 reverb 20 60 30
sizeto "$W/tail.wav" "$W/clear.wav" 0.58 0.06
finish_fx clear "$W/clear.wav"

# alert: level bought: a quick bright rising arpeggio, the top note rings.
al=()
t=0
for nn in C6 E6 G6; do
  tone "$W/al_$nn.wav" 0.09 0.002 0.12 square "$(hz "$nn")" 0 0 25
  al+=("$W/al_$nn.wav@$t@0.3")
  t=$(calc "$t + 0.045")
done
tone "$W/al_top.wav" 0.26 0.002 0.3 square "$(hz C7)" 0 0 25
tone "$W/al_sin.wav" 0.26 0.002 0.3 sine "$(hz C7)"
mix "$W/al.wav" "${al[@]}" "$W/al_top.wav@0.135@0.25" "$W/al_sin.wav@0.135@0.35"
fx "$W/al.wav" "$W/alert.wav" highpass 40 lowpass 5000 lowpass 7000
finish_fx alert "$W/alert.wav"

# arrive: a soft vibraphone "ding" (fifth dyad with tremolo) on a low settling thump.
tone "$W/ar1.wav" 0.7 0.004 0.9 sine "$(hz A5)"
tone "$W/ar2.wav" 0.7 0.004 0.7 sine "$(hz E6)"
tone "$W/ar3.wav" 0.7 0.004 0.25 sine "$(calc "$(hz A5) * 4")"
mix "$W/ar_d.wav" "$W/ar1.wav@0@0.55" "$W/ar2.wav@0@0.35" "$W/ar3.wav@0@0.06"
fx "$W/ar_d.wav" "$W/ar_t.wav" tremolo 5.5 35
sweep "$W/ar_low.wav" 0.25 0.22 180 90
mix "$W/arrive.wav" "$W/ar_t.wav@0.02@0.85" "$W/ar_low.wav@0@0.4"
sizeto "$W/arrive.wav" "$W/arrive2.wav" 0.72 0.05
finish_fx arrive "$W/arrive2.wav"

# enter: the diver drops in: a splash of filtered noise, a falling "plunk", then bubbles.
tone "$W/en_n.wav" 0.55 0.006 0.38 whitenoise
fx "$W/en_n.wav" "$W/en_nf.wav" gain -6 highpass 400 lowpass 3500 lowpass 5000
sweep "$W/en_p.wav" 0.16 0.14 520 130
inst_drum "$W/en_b1.wav" b1 4410
inst_drum "$W/en_b2.wav" b2 4410
inst_drum "$W/en_b3.wav" b3 4410
mix "$W/enter.wav" "$W/en_nf.wav@0@0.55" "$W/en_p.wav@0.01@0.6" \
  "$W/en_b3.wav@0.17@0.25" "$W/en_b1.wav@0.27@0.21" "$W/en_b2.wav@0.36@0.17" "$W/en_b1.wav@0.47@0.13"
sizeto "$W/enter.wav" "$W/enter2.wav" 0.62 0.04
finish_fx enter "$W/enter2.wav"

# item: a boost starts: a wobbling power-up sweep with an octave shimmer on top.
gen "$W/it1.wav" synth 0.42 triangle 330-1320 fade h 0.01 0.42 0.14 tremolo 16 45
gen "$W/it2.wav" synth 0.42 sine 660/2640 fade h 0.05 0.42 0.16 tremolo 16 60
mix "$W/item.wav" "$W/it1.wav@0@0.7" "$W/it2.wav@0@0.3"
finish_fx item "$W/item.wav"

# fever_coin: the classic two-step coin: a short low note and a ringing fourth above.
coin_note() {
  local out=$1 f=$2 len=$3 t60=$4
  tone "$W/cn1.wav" "$len" 0.002 "$t60" sine "$f"
  tone "$W/cn2.wav" "$len" 0.002 "$t60" sine "$(calc "$f * 2")"
  tone "$W/cn3.wav" "$len" 0.002 "$(calc "$t60 * 0.6")" sine "$(calc "$f * 3")"
  mix "$out" "$W/cn1.wav@0@0.7" "$W/cn2.wav@0@0.2" "$W/cn3.wav@0@0.1"
}
coin_note "$W/fc1.wav" "$(hz B5)" 0.065 1
coin_note "$W/fc2.wav" "$(hz E6)" 0.26 0.3
mix "$W/fever_coin.wav" "$W/fc1.wav@0@1" "$W/fc2.wav@0.06@1"
finish_fx fever_coin "$W/fever_coin.wav"

# shoot: harpoon gun: a puff of air, a short twang of the line and a falling zip.
tone "$W/sh_air.wav" 0.14 0.001 0.09 whitenoise
fx "$W/sh_air.wav" "$W/sh_airf.wav" gain -6 highpass 900 lowpass 4500
sweep "$W/sh_tw.wav" 0.18 0.15 320 160 sawtooth
fx "$W/sh_tw.wav" "$W/sh_twf.wav" gain -3 lowpass 1200 lowpass 1600
sweep "$W/sh_zip.wav" 0.08 0.07 1900 650
mix "$W/shoot.wav" "$W/sh_airf.wav@0@0.55" "$W/sh_twf.wav@0@0.35" "$W/sh_zip.wav@0.005@0.35"
finish_fx shoot "$W/shoot.wav"

# hit: a clean tonal "plick" with a tiny noise tick on the attack.
sweep "$W/hi1.wav" 0.12 0.1 960 860
sweep "$W/hi2.wav" 0.12 0.05 1920 1720
tone "$W/hi_n.wav" 0.01 0.0005 0.006 whitenoise
fx "$W/hi_n.wav" "$W/hi_nf.wav" bandpass 3000 1.5q
mix "$W/hit.wav" "$W/hi1.wav@0@0.7" "$W/hi2.wav@0@0.2" "$W/hi_nf.wav@0@0.15"
finish_fx hit "$W/hit.wav"

# critical: a punchy thump under a bright metallic "ting".
sweep "$W/cr_low.wav" 0.2 0.16 190 70
bell "$W/cr_b.wav" "$(hz E6)" 0.3 0.28
tone "$W/cr_n.wav" 0.05 0.0005 0.035 whitenoise
fx "$W/cr_n.wav" "$W/cr_nf.wav" bandpass 2500 1q
mix "$W/critical.wav" "$W/cr_low.wav@0@0.55" "$W/cr_b.wav@0.004@0.6" "$W/cr_nf.wav@0@0.2"
finish_fx critical "$W/critical.wav"

# kill: a bubble pop followed by a sparkling major third.
sweep "$W/ki_pop.wav" 0.05 0.045 260 950
tone "$W/ki1.wav" 0.3 0.002 0.26 sine "$(hz C6)"
tone "$W/ki2.wav" 0.3 0.002 0.24 sine "$(hz E6)"
tone "$W/ki3.wav" 0.3 0.002 0.08 sine "$(hz C8)"
mix "$W/kill.wav" "$W/ki_pop.wav@0@0.55" "$W/ki1.wav@0.035@0.4" "$W/ki2.wav@0.035@0.35" "$W/ki3.wav@0.035@0.04"
finish_fx kill "$W/kill.wav"

# jji: the float dips twice ("bloop-bloop") and the line reels in with a few ticks.
sweep "$W/jj1.wav" 0.08 0.07 880 300
sweep "$W/jj2.wav" 0.08 0.07 700 240
tone "$W/jj_n.wav" 0.015 0.0005 0.01 whitenoise
fx "$W/jj_n.wav" "$W/jj_nf.wav" bandpass 3500 2q
tone "$W/jj_s.wav" 0.015 0.0005 0.012 sine 2600
mix "$W/jj_t.wav" "$W/jj_nf.wav@0@0.5" "$W/jj_s.wav@0@0.5"
jj=("$W/jj1.wav@0@0.7" "$W/jj2.wav@0.11@0.6")
for i in 0 1 2 3 4 5; do jj+=("$W/jj_t.wav@$(calc "0.23 + $i * 0.035")@$(calc "0.7 - $i * 0.08")"); done
mix "$W/jji.wav" "${jj[@]}"
sizeto "$W/jji.wav" "$W/jji2.wav" 0.45 0.02
finish_fx jji "$W/jji2.wav"

# cri: a soft "nope": two gentle falling triangle tones, "uh-uh".
tone "$W/cr1.wav" 0.14 0.012 0.35 triangle "$(hz A4)"
tone "$W/cr2.wav" 0.18 0.012 0.4 triangle "$(hz E4)"
mix "$W/cri.wav" "$W/cr1.wav@0@0.6" "$W/cr2.wav@0.15@0.6"
fx "$W/cri.wav" "$W/tail.wav" lowpass 1400 lowpass 2000
sizeto "$W/tail.wav" "$W/cri2.wav" 0.33 0.03
finish_fx cri "$W/cri2.wav"

# not_money: a muted "womp": one tone sliding down a fifth with a slow wobble.
gen "$W/nm1.wav" synth 0.38 triangle 523-349 fade h 0.015 0.38 0.15
gen "$W/nm2.wav" synth 0.38 sine 262/175 fade h 0.015 0.38 0.15
mix "$W/nm.wav" "$W/nm1.wav@0@0.7" "$W/nm2.wav@0@0.3"
fx "$W/nm.wav" "$W/not_money.wav" tremolo 9 30 gain -3 lowpass 1500 lowpass 2200
finish_fx not_money "$W/not_money.wav"

# gift_open: a cork-like pop, then a glittering run of bells upwards.
sweep "$W/go_pop.wav" 0.04 0.035 380 1400
tone "$W/go_n.wav" 0.04 0.0005 0.025 whitenoise
fx "$W/go_n.wav" "$W/go_nf.wav" bandpass 2000 1q
go=("$W/go_pop.wav@0@0.5" "$W/go_nf.wav@0@0.25")
t=0.05
for nn in C6 E6 G6 C7 E7; do
  bell "$W/go_$nn.wav" "$(hz "$nn")" 0.45 0.35
  go+=("$W/go_$nn.wav@$t@0.28")
  t=$(calc "$t + 0.055")
done
mix "$W/go.wav" "${go[@]}"
fx "$W/go.wav" "$W/tail.wav" gain -4 reverb 30 50 40
sizeto "$W/tail.wav" "$W/gift_open.wav" 0.8 0.08
finish_fx gift_open "$W/gift_open.wav"

# end: the ending fanfare: brassy "ta-ta-ta-taaa, ta-daaa" on C major, a timpani hit and a
# bell glissando over the final chord.
brass() {
  local out=$1 f=$2 len=$3 hold=$4
  genc 2 "$W/br.wav" synth "$len" sawtooth "$f" sawtooth "$(calc "$f * 1.004")" remix 1v0.5,2v0.5 \
    gain -3 lowpass 2200 lowpass 3000 fade q 0.025 "$len" "$(calc "$len - $hold")"
  cp "$W/br.wav" "$out"
}
brass "$W/e1.wav" "$(hz G4)" 0.13 0.08
brass "$W/e2.wav" "$(hz C5)" 0.45 0.3
brass "$W/e3.wav" "$(hz E5)" 0.2 0.12
fin=()
for nn in C4 G4 C5 E5 G5; do
  brass "$W/ef_$nn.wav" "$(hz "$nn")" 2.2 0.9
  fin+=("$W/ef_$nn.wav@1.05@0.2")
done
tone "$W/e_timp.wav" 1.5 0.003 1.2 sine "$(hz C2)"
tone "$W/e_timp2.wav" 1.5 0.003 0.6 sine "$(hz C3)"
gl=()
t=1.1
for nn in C6 E6 G6 C7 E7 G7; do
  bell "$W/eg_$nn.wav" "$(hz "$nn")" 0.9 0.7
  gl+=("$W/eg_$nn.wav@$t@0.1")
  t=$(calc "$t + 0.07")
done
mix "$W/end_m.wav" "$W/e1.wav@0@0.4" "$W/e1.wav@0.16@0.4" "$W/e1.wav@0.32@0.4" "$W/e2.wav@0.48@0.45" \
  "$W/e1.wav@0.8@0.35" "$W/e3.wav@0.88@0.4" "${fin[@]}" \
  "$W/e_timp.wav@1.05@0.4" "$W/e_timp2.wav@1.05@0.15" "${gl[@]}"
fx "$W/end_m.wav" "$W/tail.wav" gain -4 reverb 40 50 70
sizeto "$W/tail.wav" "$W/end.wav" 3.5 0.4
finish_fx end "$W/end.wav"

# ---------------------------------------------------------------- next (loops)
# A bubbly travel whoosh. Two noise bands swell one after the other (low first, then high,
# so the sound seems to sweep past) over a steady deep rumble; bubbles rise through it.
# The swells never fall below ~10 % so the loop keeps moving, and all filtering is done
# circularly, so the seam is inaudible; played once it starts and ends softly.
NEXT_N=$(smp 2.0)
gen "$W/nx_pink.wav" synth "${NEXT_N}s" pinknoise
gen "$W/nx_brown.wav" synth "${NEXT_N}s" brownnoise
loopfx "$W/nx_pink.wav" "$W/nx_lo.wav" bandpass 520 0.9q bandpass 520 0.9q
loopfx "$W/nx_pink.wav" "$W/nx_hi.wav" bandpass 1500 1.1q bandpass 1500 1.1q
loopfx "$W/nx_brown.wav" "$W/nx_rumble.wav" highpass 60 lowpass 380 lowpass 380
fx "$W/nx_lo.wav" "$W/nx_lo_sw.wav" fade h 0.75 "${NEXT_N}s" 1.25
fx "$W/nx_hi.wav" "$W/nx_hi_sw.wav" fade h 1.05 "${NEXT_N}s" 0.95
bub=()
bt=(0.12:b1 0.31:b2 0.47:b3 0.66:b1 0.83:b2 0.98:b3 1.14:b2 1.29:b1 1.43:b3 1.6:b2 1.77:b1)
for e in "${bt[@]}"; do
  bub+=("$(render drum "${e#*:}" 4410)@${e%%:*}@0.16")
done
mix "$W/nx_bub.wav" "${bub[@]}"
sizeto "$W/nx_bub.wav" "$W/nx_bub2.wav" "${NEXT_N}s"
mix "$W/next_m.wav" "$W/nx_rumble.wav@0@0.1" \
  "$W/nx_lo.wav@0@0.05" "$W/nx_lo_sw.wav@0@0.5" \
  "$W/nx_hi.wav@0@0.03" "$W/nx_hi_sw.wav@0@0.32" "$W/nx_bub2.wav@0@1"
loopfx "$W/next_m.wav" "$W/next.wav" lowpass 5000
finish_fx next "$W/next.wav" -2 # it also runs for whole descents, under the other sounds

# ---------------------------------------------------------------- music (loops)
# Every part of a loop is a voice() track of exactly the loop length whose last notes wrap
# round to the start; reverb and filters go through loopfx(). So the loops have no seam.

# fever_bg: it plays on top of the play-scene music, so it shares its key (F) and runs at
# exactly double its tempo (180 bpm); the tunes stay in the F major pentatonic, which sits
# well over any chord of the background. Four on the floor, 16th arpeggios, offbeat bass.
U=$((RATE * 15 / 180)) # one 16th note in samples
LOOP_UNITS=64
arp() { # arp "T0 T1 T2 T3": one bar of 16ths over four tones, pattern 0 1 2 3 2 1 2 1 twice
  local a=($1) p s=""
  for p in 0 1 2 3 2 1 2 1 0 1 2 3 2 1 2 1; do s+="${a[p]}:1 "; done
  echo "$s"
}
voice "$W/fv_arp.wav" pluck "$U" 2 "$(arp 'F5 A5 C6 F6')$(arp 'D5 F5 A5 D6')$(arp 'D5 F5 A5 C6')$(arp 'C5 F5 G5 C6')"
voice "$W/fv_bass.wav" fbass "$U" 1 "$(for n in F2 D2 Bb2 C3; do printf 'r:2 %s:2 r:2 %s:2 r:2 %s:2 r:2 %s:2 ' $n $n $n $n; done)"
voice "$W/fv_kick.wav" drum "$U" 1 "$(for i in $(seq 16); do printf 'k:4 '; done)"
voice "$W/fv_clap.wav" drum "$U" 1 "$(for i in $(seq 8); do printf 'r:4 c:4 '; done)"
voice "$W/fv_hat.wav" drum "$U" 1 "$(for i in $(seq 16); do printf 'h:1 h:1 o:1 h:1 '; done)"
voice "$W/fv_lead.wav" lead "$U" 2 "C6:3 A5:3 F5:2 A5:4 C6:4 D6:3 C6:3 A5:2 F5:4 D5:4 \
  F5:3 G5:3 A5:2 C6:4 D6:4 C6:3 A5:3 G5:2 F5:6 G5:2"
mix "$W/fv_mix.wav" "$W/fv_arp.wav@0@0.4" "$W/fv_bass.wav@0@0.13" "$W/fv_kick.wav@0@0.14" \
  "$W/fv_clap.wav@0@0.3" "$W/fv_hat.wav@0@0.2" "$W/fv_lead.wav@0@0.35"
loopfx "$W/fv_mix.wav" "$W/fever_bg.wav" gain -4 reverb 15 50 30
finish_music fever_bg "$W/fever_bg.wav"

# timer_bgm: A minor at 150 bpm: a ticking wood block, an octave-jumping bass and a
# staccato lead that hurries but stays playful; the last bar turns to E major to push on.
U=$((RATE * 15 / 150))
LOOP_UNITS=128
oct() { printf '%s2:2 %s3:2 %s2:2 %s3:2 %s2:2 %s3:2 %s2:2 %s3:2 ' "$1" "$1" "$1" "$1" "$1" "$1" "$1" "$1"; }
voice "$W/tm_bass.wav" fbass "$U" 1 "$(oct A)$(oct A)$(oct F)$(oct G)$(oct A)$(oct A)$(oct F)$(oct E)"
voice "$W/tm_lead.wav" lead "$U" 2 "A4:2 r:2 C5:2 r:2 E5:2 D5:2 C5:2 B4:2 \
  C5:2 r:2 A4:2 r:2 E5:4 r:4 \
  F5:2 r:2 E5:2 r:2 C5:2 D5:2 E5:2 C5:2 \
  D5:4 B4:4 G4:4 B4:4 \
  A4:2 r:2 C5:2 r:2 E5:2 D5:2 C5:2 B4:2 \
  C5:2 E5:2 A5:4 G5:2 E5:2 C5:4 \
  F5:2 r:2 E5:2 r:2 D5:2 C5:2 D5:2 E5:2 \
  G#5:4 E5:4 B4:4 G#4:2 B4:2"
voice "$W/tm_tick.wav" drum "$U" 1 "$(for i in $(seq 32); do printf 't:2 w:2 '; done)"
voice "$W/tm_kick.wav" drum "$U" 1 "$(for i in $(seq 16); do printf 'k:8 '; done)"
voice "$W/tm_clap.wav" drum "$U" 1 "$(for i in $(seq 8); do printf 'r:4 c:4 r:4 c:4 '; done)"
voice "$W/tm_hat.wav" drum "$U" 1 "$(for i in $(seq 64); do printf 'r:1 h:1 '; done)"
mix "$W/tm_mix.wav" "$W/tm_bass.wav@0@0.15" "$W/tm_lead.wav@0@0.4" "$W/tm_tick.wav@0@0.12" \
  "$W/tm_kick.wav@0@0.12" "$W/tm_clap.wav@0@0.18" "$W/tm_hat.wav@0@0.1"
loopfx "$W/tm_mix.wav" "$W/timer_bgm.wav" gain -4 reverb 20 50 40
finish_music timer_bgm "$W/timer_bgm.wav"

# bgm_main: F major at 90 bpm, 8 bars: F Am Bb C F Dm Gm7 C. A warm pad, a sine bass in
# half notes, a soft rolling marimba and a simple marimba tune with room to breathe; a few
# bubbles drift by. Gentle enough to be heard for hours.
U=$((RATE * 15 / 90))
LOOP_UNITS=128
BAR=$((16 * U))
PAD_HOLD="$((BAR + RATE * 3 / 4))s"
voice "$W/bg_pad.wav" pad "$U" 2 "F3+A3+C4+E4:16 E3+A3+C4+E4:16 F3+Bb3+D4+F4:16 E3+G3+C4+E4:16 \
  F3+A3+C4+F4:16 F3+A3+D4+F4:16 F3+G3+Bb3+D4:16 E3+G3+Bb3+C4:16"
roll() { # roll "T0 T1 T2 T3": one bar of gently rolling 8ths
  local a=($1) p s=""
  for p in 0 1 2 3 2 1 2 1; do s+="${a[p]}:2 "; done
  echo "$s"
}
voice "$W/bg_roll.wav" marimba_soft "$U" 2 "$(roll 'F3 C4 F4 A4')$(roll 'E3 A3 C4 E4')$(roll 'F3 Bb3 D4 F4')$(roll 'E3 G3 C4 E4')$(roll 'F3 A3 C4 F4')$(roll 'F3 A3 D4 F4')$(roll 'F3 G3 Bb3 D4')$(roll 'E3 G3 C4 E4')"
voice "$W/bg_bass.wav" bass "$U" 1 "F2:8 C3:8 A2:8 E2:8 Bb2:8 F2:8 C3:8 G2:8 F2:8 C3:8 D3:8 A2:8 G2:8 D3:8 C3:8 G2:8"
voice "$W/bg_mel.wav" marimba "$U" 2 "C5:2 F5:2 A5:4 G5:2 F5:2 G5:4 \
  E5:6 C5:2 r:8 \
  D5:2 F5:2 Bb5:4 A5:2 G5:2 F5:4 \
  G5:8 E5:4 r:4 \
  C5:2 F5:2 A5:4 C6:4 A5:4 \
  G5:2 F5:2 D5:4 r:8 \
  Bb4:2 D5:2 F5:4 A5:4 G5:4 \
  E5:6 G5:2 E5:4 D5:4"
voice "$W/bg_bub.wav" drum "$U" 1 "r:22 b2:1 b1:1 r:40 b3:1 r:30 b1:1 b2:1 r:31"
mix "$W/bg_mix.wav" "$W/bg_pad.wav@0@0.65" "$W/bg_roll.wav@0@0.28" "$W/bg_bass.wav@0@0.225" \
  "$W/bg_mel.wav@0@0.42" "$W/bg_bub.wav@0@0.04"
loopfx "$W/bg_mix.wav" "$W/bgm_main.wav" gain -4 lowpass 4500 reverb 45 60 80
finish_music bgm_main "$W/bgm_main.wav"

"$HERE/check-sounds.sh"
