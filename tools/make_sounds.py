#!/usr/bin/env python3
"""Synthesises Gobbler's sound effects and music loop into assets/sounds/.

Every sound is built from a few sine or triangle voices with pitch sweeps, short attack/decay
envelopes and a pinch of filtered noise, written as 16-bit mono WAV at 22.05 kHz. The music loop is
also rendered to WAV and, when `oggenc` is installed, encoded to Ogg Vorbis (the WAV is then
dropped) so the repository stays small. Run from anywhere: python3 tools/make_sounds.py
"""
import math
import os
import random
import shutil
import struct
import subprocess
import wave

RATE = 22050
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")

rng = random.Random(7)  # the same bytes on every run, so regenerating does not churn the repository


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(dest, src, start=0.0, gain=1.0):
    offset = int(start * RATE)
    needed = offset + len(src)
    if needed > len(dest):
        dest.extend([0.0] * (needed - len(dest)))
    for i, value in enumerate(src):
        dest[offset + i] += value * gain
    return dest


def envelope(n, attack, decay_power=1.0, release=0.0):
    """Fast attack, then a curved fall to zero at the end; `release` keeps a flat part first."""
    out = []
    a = max(1, int(attack * RATE))
    hold = int(release * RATE)
    for i in range(n):
        if i < a:
            out.append(i / a)
        elif i < a + hold:
            out.append(1.0)
        else:
            rest = n - a - hold
            x = (i - a - hold) / max(1, rest)
            out.append((1.0 - x) ** decay_power)
    return out


def tone(seconds, f0, f1=None, shape="sine", attack=0.005, decay_power=2.0, vibrato=0.0, release=0.0):
    """One voice sweeping exponentially from f0 to f1."""
    f1 = f1 or f0
    n = int(seconds * RATE)
    env = envelope(n, attack, decay_power, release)
    out, phase = [], 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        freq = f0 * (f1 / f0) ** t
        if vibrato:
            freq *= 1.0 + 0.01 * math.sin(2 * math.pi * vibrato * i / RATE)
        phase += 2 * math.pi * freq / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:  # soft square: rounder than a true square, still bright
            v = math.tanh(3 * math.sin(phase))
        out.append(v * env[i])
    return out


def noise(seconds, attack=0.002, decay_power=3.0, smooth=0.5):
    """Noise through a one-pole low-pass: `smooth` near 1 is dull, near 0 is hissy."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay_power)
    out, last = [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * env[i])
    return out


def chord(seconds, freqs, **kw):
    out = []
    for f in freqs:
        mix_into(out, tone(seconds, f, **kw), gain=1.0 / len(freqs))
    return out


def arpeggio(notes, step, length, **kw):
    out = []
    for i, f in enumerate(notes):
        mix_into(out, tone(length, f, **kw), start=i * step)
    return out


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def write_wav(name, samples, peak=0.8):
    top = max(1e-9, max(abs(s) for s in samples))
    scale = peak / top
    path = os.path.join(OUT_DIR, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples))
    return path


def effects():
    c5, e5, g5, c6, e6, g6 = (note(n) for n in (3, 7, 10, 15, 19, 22))
    return {
        # Eating: a round bubble that rises fast.
        "pop": mix_into(tone(0.12, 300, 900, decay_power=2.5), noise(0.03, smooth=0.3), gain=0.15),
        # The tongue catching something: a short soft click with a hint of pitch.
        "catch": mix_into(tone(0.08, 1200, 700, shape="triangle", decay_power=3), noise(0.02, smooth=0.2), gain=0.3),
        # Landing: a low thump and a puff of dust.
        "land": mix_into(tone(0.18, 140, 60, decay_power=2.5), noise(0.12, smooth=0.8), gain=0.5),
        # Breaking: a crack and a scatter of splinters.
        "break": mix_into(mix_into(noise(0.35, decay_power=2.5, smooth=0.4), tone(0.2, 180, 90, decay_power=3), gain=0.6),
                          noise(0.08, smooth=0.1), start=0.05, gain=0.4),
        # A coin: two bright bell notes.
        "coin": mix_into(tone(0.09, note(26), decay_power=1.2), tone(0.3, note(31), decay_power=2.5), start=0.07),
        # Growing a size: a little three-note rise.
        "grow": arpeggio([c5, e5, g5], 0.06, 0.18, shape="triangle", decay_power=2),
        # A perfect zone: a sparkly run up the major chord.
        "perfect": arpeggio([c5, e5, g5, c6, e6], 0.05, 0.25, decay_power=2.5),
        # Rank up: a fanfare figure that lands on a held chord.
        "rankup": mix_into(arpeggio([g5, c6, e6], 0.09, 0.16, shape="square", decay_power=2),
                           chord(0.7, [c6, e6, g6], shape="triangle", decay_power=1.5, vibrato=5), start=0.27),
        # Winning a level: a rising arpeggio and a bright held chord.
        "win": mix_into(arpeggio([c5, e5, g5, c6], 0.1, 0.2, shape="triangle", decay_power=2),
                        chord(0.9, [c5, e5, g5, c6], decay_power=1.4, vibrato=5), start=0.4),
        # Losing: a sad slide down with a wobble.
        "lose": mix_into(tone(0.7, 400, 120, shape="triangle", decay_power=1.2, vibrato=7), noise(0.2, smooth=0.7),
                         gain=0.3),
    }


def music():
    """Eight bars of a bouncy loop in C major at 120 bpm: bass, off-beat chords and a little tune."""
    beat = 0.5
    bars = [(0, [0, 4, 7]), (-3, [-3, 0, 4]), (-7, [-7, -3, 0]), (-5, [-5, -1, 2])] * 2  # C Am F G
    melody = [7, 9, 7, 4, 5, 4, 2, 0, 4, 5, 7, 12, 11, 7, 9, 11,
              12, 11, 9, 7, 9, 7, 5, 4, 2, 4, 5, 7, 5, 4, 2, -1]
    length = len(bars) * 4 * beat
    out = silence(length)
    c4 = note(-9)
    for bar, (root, triad) in enumerate(bars):
        start = bar * 4 * beat
        for b in range(4):
            bass_note = root - 12 if b % 2 == 0 else root - 5
            mix_into(out, tone(beat * 0.9, c4 * 2 ** (bass_note / 12), shape="triangle", decay_power=1.5),
                     start + b * beat, gain=0.5)
            mix_into(out, chord(beat * 0.35, [c4 * 2 ** (n / 12) for n in triad], shape="square", decay_power=2),
                     start + b * beat + beat / 2, gain=0.12)
            mix_into(out, noise(0.05, smooth=0.1), start + b * beat + beat / 2, gain=0.05)
    for i, n in enumerate(melody):
        mix_into(out, tone(beat * 0.95, note(n + 3), shape="triangle", decay_power=1.3, vibrato=5), i * beat, gain=0.35)
    # A seamless loop: whatever rings past the end wraps back onto the start.
    end = int(length * RATE)
    for i in range(end, len(out)):
        out[i - end] += out[i]
    return out[:end]


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, samples in effects().items():
        print("wrote", write_wav(name, samples))
    wav = write_wav("music_loop", music(), peak=0.6)
    oggenc = shutil.which("oggenc")
    if oggenc:
        ogg = wav[:-4] + ".ogg"
        subprocess.run([oggenc, "--quiet", "-q", "1", "-o", ogg, wav], check=True)
        os.remove(wav)
        print("wrote", ogg)
    else:
        print("wrote", wav, "(oggenc not found: kept as WAV)")


if __name__ == "__main__":
    main()
