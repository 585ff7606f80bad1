#!/usr/bin/env bash
# Prints duration, peak and loudness of every game sound and checks the loop seams.
# Fails when a sound is missing, a peak reaches -1 dBFS or a loop seam jumps.
#   check-sounds.sh              check every sound in this folder
#   check-sounds.sh --loudness F print the loudness measure of one file (used by make-sounds.sh)
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
EFFECTS="button clear alert arrive enter next item fever_coin shoot hit critical kill jji cri
  not_money gift_open end"
MUSIC="fever_bg timer_bgm bgm_main"
LOOPS="next $MUSIC"
EDGE=2205 # 50 ms at 44.1 kHz

# Samples as text, one a line.
samples() { sox "$1" -t dat - "${@:2}" | awk '!/^;/ { print $2 }'; }

# Loudness: RMS of the loudest 100 ms window, through a 300 Hz highpass (a crude stand-in for
# the ear's weak bass hearing). Short sounds count as padded with silence.
loudness() {
  samples "$1" highpass 300 | awk -v w=4410 '
    { q = $1 * $1; s += q; buf[NR % w] = q; if (NR > w) s -= old; old = buf[(NR + 1) % w]
      if (s > m) m = s }
    END { printf "%.2f\n", 10 * log(m / w + 1e-20) / log(10) }'
}

if [[ ${1:-} == --loudness ]]; then
  loudness "$2"
  exit 0
fi

stat_of() { sox "$1" -n stats 2>&1 | awk -v k="$2" 'index($0, k) == 1 { print $NF }'; }

# edge_stats FILE FROM: RMS (dB) of the 50 ms before and after sample FROM, the step across
# FROM and the largest sample-to-sample step inside those 100 ms. FROM = 0 looks at the loop
# seam: the end of the file followed by its start.
edge_stats() {
  local f=$1 at=$2
  {
    if ((at == 0)); then samples "$f" trim "-${EDGE}s"; else samples "$f" trim "$((at - EDGE))s" "${EDGE}s"; fi
    echo "|"
    samples "$f" trim "${at}s" "${EDGE}s"
  } | awk '
    $1 == "|" { side = 1; cross = 1; next }
    {
      if (n) { d = $1 - p; if (d < 0) d = -d; if (cross) jump = d; else if (d > big) big = d }
      cross = 0; p = $1; n++
      if (side) { ss += $1 * $1; ns++ } else { se += $1 * $1; ne++ }
    }
    END {
      printf "%.1f %.1f %.4f %.4f\n", 10 * log(se / ne + 1e-20) / log(10),
        10 * log(ss / ns + 1e-20) / log(10), jump, big
    }'
}

fail=0
printf '%-11s %8s %8s %8s %8s %8s\n' name seconds samples peak_dB rms_dB loud_dB
for n in $EFFECTS $MUSIC; do
  f="$HERE/$n.ogg"
  if [[ ! -f $f ]]; then
    echo "$n: missing" >&2
    fail=1
    continue
  fi
  pk=$(stat_of "$f" "Pk lev dB")
  printf '%-11s %8.3f %8d %8s %8s %8s\n' "$n" "$(soxi -D "$f")" "$(soxi -s "$f")" "$pk" \
    "$(stat_of "$f" "RMS lev dB")" "$(loudness "$f")"
  if awk -v p="$pk" 'BEGIN { exit !(p > -1) }'; then
    echo "$n: peak $pk dBFS is above -1 dBFS" >&2
    fail=1
  fi
  dc=$(stat_of "$f" "DC offset")
  if awk -v d="$dc" 'BEGIN { exit !(d > 0.01 || d < -0.01) }'; then
    echo "$n: DC offset $dc" >&2
    fail=1
  fi
done

# A loop is played end-to-start. Compare the seam with the middle of the loop (a bar line in
# the music): the RMS either side and the step across should look alike, and the step across
# the seam must be no bigger than the steps around it.
echo
echo "loop seams: RMS of the 50 ms before/after, step across, largest step nearby"
printf '%-11s %-6s %9s %9s %8s %8s\n' name where before after across nearby
for n in $LOOPS; do
  f="$HERE/$n.ogg"
  [[ -f $f ]] || continue
  mid=$(($(soxi -s "$f") / 2))
  read -r b a j big <<<"$(edge_stats "$f" 0)"
  printf '%-11s %-6s %9s %9s %8s %8s\n' "$n" seam "$b" "$a" "$j" "$big"
  read -r mb ma mj mbig <<<"$(edge_stats "$f" "$mid")"
  printf '%-11s %-6s %9s %9s %8s %8s\n' "" middle "$mb" "$ma" "$mj" "$mbig"
  if awk -v j="$j" -v big="$big" 'BEGIN { exit !(j > big + 0.001) }'; then
    echo "$n: the step across the loop seam stands out" >&2
    fail=1
  fi
done
exit "$fail"
