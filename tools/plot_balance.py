#!/usr/bin/python3
"""Plots of the balance runs in a folder and a Markdown summary of the milestones.

    /usr/bin/python3 tools/plot_balance.py DIR

Reads DIR/seed_N.csv (a row a minute of play) and DIR/seed_N_steps.csv (when each best step was
first reached, the boss, the end of the run) written by balance_run, and writes into DIR:
depth.png (best step over time, every seed), money.png (money over time, log scale), bands.png
(time spent per 20 steps, median over the seeds), balance.png (the three together) and
summary.md (median time to each milestone), which it also prints.
"""
import csv
import glob
import math
import os
import re
import statistics
import sys

import matplotlib

matplotlib.use("Agg")  # files only, no display
import matplotlib.pyplot as plt  # noqa: E402

BOSS_STEP = 232
BAND = 20
MILESTONES = [40, 100, 150, 200]  # best steps; the boss comes last


def read_seed(samples_path):
    seed = int(re.search(r"seed_(\d+)\.csv$", samples_path).group(1))
    with open(samples_path, newline="") as f:
        rows = [{k: float(v) for k, v in row.items()} for row in csv.DictReader(f)]
    reached = {}  # best step -> seconds first reached
    boss = None
    played = rows[-1]["seconds"] if rows else 0.0
    wall = None
    budget = None
    steps_path = samples_path[: -len(".csv")] + "_steps.csv"
    with open(steps_path, newline="") as f:
        for row in csv.DictReader(f):
            kind, step, seconds = row["kind"], int(row["step"]), float(row["seconds"])
            if kind == "best_step":
                reached.setdefault(step, seconds)
            elif kind == "boss":
                boss = seconds
            elif kind == "end":
                played = seconds
            elif kind == "wall":
                wall = seconds
            elif kind == "hours":
                budget = seconds
    return {"seed": seed, "rows": rows, "reached": reached, "boss": boss,
            "played": played, "wall": wall, "budget": budget if budget else played}


def median_or_none(values, count):
    """The median of `count` runs of which `values` finished (the others never did: they count
    as later than any that did). None when fewer than half finished."""
    ordered = sorted(values) + [math.inf] * (count - len(values))
    m = statistics.median(ordered) if ordered else math.inf
    return None if math.isinf(m) else m


def clock(seconds):
    """'3 h 05 min' / '12 min' / '40 s'."""
    if seconds < 60:
        return f"{seconds:.0f} s"
    minutes = int(round(seconds / 60))
    if minutes < 60:
        return f"{minutes} min"
    return f"{minutes // 60} h {minutes % 60:02d} min"


def hours_text(seconds):
    return f"{seconds / 3600:.2f}".rstrip("0").rstrip(".") + " h"


def bands(run):
    """Seconds spent in each 20-step band (from first reaching step 20k, or the start, to first
    reaching step 20k + 20, the boss's step for the last) that the run finished."""
    out = {}
    edges = list(range(0, BOSS_STEP, BAND)) + [BOSS_STEP]
    for lo, hi in zip(edges, edges[1:]):
        start = 0.0 if lo == 0 else run["reached"].get(lo)
        end = run["reached"].get(hi)
        if start is not None and end is not None:
            out[(lo, hi)] = end - start
    return out, list(zip(edges, edges[1:]))


def budget_text(runs):
    """'24 h of play each' (a run ends a minute after the boss dies)."""
    budget = min(r["budget"] for r in runs)
    text = f"up to {hours_text(budget)} of play each"
    if any(r["boss"] is not None for r in runs):
        text += ", a run ending a minute after the boss dies"
    return text


def stalls(runs, least=300, most=4):
    """The steps the player waits at longest before the next one (median over the seeds that
    went past them, at least `least` seconds), longest first: [(step, seconds, seeds)]."""
    waits = {}
    for r in runs:
        reached = r["reached"]
        for step, t in reached.items():
            if step + 1 in reached:
                waits.setdefault(step, []).append(reached[step + 1] - t)
    found = [(step, statistics.median(v), len(v)) for step, v in waits.items()]
    found = [f for f in found if f[1] >= least]
    return sorted(found, key=lambda f: -f[1])[:most]


def summary(runs):
    n = len(runs)
    played = min(r["budget"] for r in runs)
    lines = [f"Balance: {n} seed(s) ({', '.join(str(r['seed']) for r in runs)}), "
             f"{budget_text(runs)}; the automatic player from a fresh save.", "",
             "| milestone | median time | seeds that reached it | fastest | slowest |",
             "|---|---|---|---|---|"]
    targets = [(f"step {s} ({s * 20} m)", [r["reached"].get(s) for r in runs]) for s in MILESTONES]
    targets.append(("the boss (step 232) killed", [r["boss"] for r in runs]))
    for name, times in targets:
        done = [t for t in times if t is not None]
        m = median_or_none(done, n)
        median = clock(m) if m is not None else f"not reached in {hours_text(played)}"
        fastest = clock(min(done)) if done else "—"
        slowest = clock(max(done)) if len(done) == n else "—"
        lines.append(f"| {name} | {median} | {len(done)} of {n} | {fastest} | {slowest} |")
    last = [r["rows"][-1] for r in runs if r["rows"]]
    if last and "gems_earned" in last[0]:
        lines += ["", "At the end (median): money earned in all "
                  f"{statistics.median(x['money_earned'] for x in last):,.0f}, in hand "
                  f"{statistics.median(x['money'] for x in last):,.0f}; gems earned "
                  f"{statistics.median(x['gems_earned'] for x in last):,.0f}, in hand "
                  f"{statistics.median(x['gems'] for x in last):,.0f}; heritage items owned "
                  f"{statistics.median(x['heritage'] for x in last):g}."]
    best = [r["rows"][-1]["best_step"] if r["rows"] else 1 for r in runs]
    lines += ["", "Best step at the end: " + ", ".join(
        f"seed {r['seed']}: {int(b)}" for r, b in zip(runs, best)) + "."]
    # Where the time goes: the slowest band the runs finished, and the one they are stuck in.
    per_band = {}
    for r in runs:
        done, _ = bands(r)
        for k, v in done.items():
            per_band.setdefault(k, []).append(v)
    if per_band:
        (lo, hi), v = max(per_band.items(), key=lambda kv: statistics.median(kv[1]))
        lines.append(f"Slowest 20 steps finished: steps {lo + 1}–{hi}, median "
                     f"{clock(statistics.median(v))} ({len(v)} of {n} seeds).")
    held = stalls(runs)
    if held:
        lines.append("Steps that hold the player longest before the next one (median): " + ", ".join(
            f"step {step} {clock(t)}" + ("" if k == n else f" ({k} of {n} seeds)")
            for step, t, k in held) + ".")
    walls = [r["wall"] for r in runs if r["wall"]]
    if walls:
        per_hour = statistics.median(w / (r["played"] / 3600) for r, w in
                                     ((r, r["wall"]) for r in runs if r["wall"]) if r["played"])
        lines.append(f"Wall time here: {statistics.median(walls):.0f} s per run (median), "
                     f"{per_hour:.1f} s per hour of play.")
    return "\n".join(lines) + "\n"


def plot_depth(ax, runs):
    for r in runs:
        hours = [row["seconds"] / 3600 for row in r["rows"]]
        line, = ax.plot(hours, [row["best_step"] for row in r["rows"]], label=f"seed {r['seed']}")
        # Where the diver is at each minute (0 at the surface), faintly: the dives themselves.
        ax.plot(hours, [row["step"] for row in r["rows"]], color=line.get_color(), alpha=0.18,
                linewidth=0.7)
    for s in MILESTONES + [BOSS_STEP]:
        ax.axhline(s, color="0.85", linewidth=0.8, zorder=0)
        ax.annotate("boss" if s == BOSS_STEP else f"step {s}", (0, s), xycoords=("axes fraction", "data"),
                    xytext=(2, 2), textcoords="offset points", fontsize=7, color="0.5")
    ax.set_ylim(0, BOSS_STEP + 10)
    ax.set_xlabel("hours of play")
    ax.set_ylabel("step (20 m each)")
    ax.set_title("Depth over time (best step; faint: where the diver is)")
    ax.legend(fontsize=8, loc="lower right")
    ax.grid(alpha=0.3)


def plot_money(ax, runs):
    for r in runs:
        pts = [(row["seconds"] / 3600, row["money"]) for row in r["rows"] if row["money"] > 0]
        if not pts:
            continue
        line, = ax.plot(*zip(*pts), label=f"seed {r['seed']}")
        earned = [(row["seconds"] / 3600, row["money_earned"]) for row in r["rows"]
                  if row.get("money_earned", 0) > 0]
        if earned:
            ax.plot(*zip(*earned), color=line.get_color(), linestyle="--", linewidth=0.9)
    ax.set_yscale("log")
    ax.set_xlabel("hours of play")
    ax.set_ylabel("money")
    ax.set_title("Money over time (log scale; dashed: earned in all)")
    ax.legend(fontsize=8, loc="lower right")
    ax.grid(alpha=0.3, which="both")


def plot_bands(ax, runs):
    n = len(runs)
    per_run = [bands(r)[0] for r in runs]
    edges = bands(runs[0])[1]
    labels, heights, notes = [], [], []
    for lo, hi in edges:
        times = [d[(lo, hi)] for d in per_run if (lo, hi) in d]
        if not times:
            break  # no seed got this far
        labels.append(f"{lo + 1}–{hi}")
        heights.append(statistics.median(times) / 60)
        notes.append("" if len(times) == n else f"{len(times)}/{n}")
    bars = ax.bar(range(len(heights)), heights, color="#3a7ca5")
    for bar, note in zip(bars, notes):
        if note:
            ax.annotate(note, (bar.get_x() + bar.get_width() / 2, bar.get_height()),
                        ha="center", va="bottom", fontsize=7)
    ax.set_xticks(range(len(labels)), labels, rotation=45, ha="right", fontsize=8)
    ax.set_xlabel("steps")
    ax.set_ylabel("minutes (median over seeds)")
    ax.set_title("Time spent per 20 steps")
    ax.grid(alpha=0.3, axis="y")
    if not heights:
        ax.text(0.5, 0.5, "no 20 steps finished yet", transform=ax.transAxes, ha="center")


def save(folder, name, draw, runs, size=(7, 4.5)):
    fig, ax = plt.subplots(figsize=size)
    draw(ax, runs)
    fig.tight_layout()
    fig.savefig(os.path.join(folder, name), dpi=110)
    plt.close(fig)


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = argv[1]
    paths = sorted(glob.glob(os.path.join(folder, "seed_*.csv")))
    paths = [p for p in paths if re.search(r"seed_\d+\.csv$", p)]
    if not paths:
        print(f"plot_balance: no seed_N.csv in {folder}", file=sys.stderr)
        return 1
    runs = sorted((read_seed(p) for p in paths), key=lambda r: r["seed"])
    save(folder, "depth.png", plot_depth, runs)
    save(folder, "money.png", plot_money, runs)
    save(folder, "bands.png", plot_bands, runs)
    fig, axes = plt.subplots(1, 3, figsize=(17, 4.8))
    for ax, draw in zip(axes, (plot_depth, plot_money, plot_bands)):
        draw(ax, runs)
    fig.suptitle(f"THE TOLM KING balance: the automatic player, {len(runs)} seeds, "
                 f"{budget_text(runs)}")
    fig.tight_layout()
    fig.savefig(os.path.join(folder, "balance.png"), dpi=100)
    plt.close(fig)
    text = summary(runs)
    with open(os.path.join(folder, "summary.md"), "w") as f:
        f.write(text)
    print(text, end="")
    print(f"Plots: {', '.join(os.path.join(folder, n) for n in ('balance.png', 'depth.png', 'money.png', 'bands.png'))}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
