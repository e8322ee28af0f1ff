#!/usr/bin/env python3
"""Builds the sample ORVANE CD folder that the guide plays when no product CD is present.

Usage: sample_cd.py OUT_FOLDER [--cd-check PATH] [--jobs N] [--table]

Every clip gets a video (avis/), a speech file (scripts/) and a flash cue file
(flash/). Each commentary line is synthesised on its own, so the frame written
for a line is exactly where its voice starts. Sentences are broken into lines
that fit the commentary box by cd-check, which measures them in the box's own
font, and the menu buttons they name are checked against the guide's own table,
which cd-check lists. A clip is only rebuilt when what
goes into it changed: its stamp holds a hash of the inputs.
"""
import argparse
import concurrent.futures
import hashlib
import json
import math
import os
import re
import subprocess
import sys
import shutil
import tempfile
import wave
from fractions import Fraction
from pathlib import Path

import commentary
import icons

HERE = Path(__file__).resolve().parent
FPS = 15
WIDTH, HEIGHT = 160, 120
SAMPLE_RATE = 22050
LEAD_IN_SECONDS = Fraction(1)  # the title card alone, so no cue falls on frame 0
TAIL_SECONDS = Fraction(6, 5)
PAUSE_IN_SENTENCE_SECONDS = Fraction(2, 25)
PAUSE_AFTER_SENTENCE_SECONDS = Fraction(7, 20)
SHORTEST_SECONDS, LONGEST_SECONDS = 5, 40
MOTION_PERIOD_SECONDS = 2  # whole frames per period; the test clip runs whole periods, so it loops cleanly
VOICE, WORDS_PER_MINUTE = "en-gb", 150
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
BUTTON_MARK = re.compile(r"\{(\d+)\|([^}]*)\}")

INSTALLER_STAND_IN = """#!/bin/sh
# Stand-in for {what} on the ORVANE sample CD: it installs nothing and only
# records that it was started, so a run or a test can see that the guide started it.
log="${{ORVANE_INSTALLER_LOG:-${{XDG_STATE_HOME:-$HOME/.local/state}}/orvane-sample-cd/installers.log}}"
mkdir -p "$(dirname "$log")"
printf '%s %s\\n' "{name}" "$*" >> "$log"
"""


def run(command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


def tool_versions():
    return [run(["espeak-ng", "--version"]).strip(),
            run(["ffmpeg", "-version"]).splitlines()[0],
            run(["sox", "--version"]).strip()]


def cp1252_crlf(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def write_if_changed(path, data, executable=False):
    """Keeps files that did not change untouched, so their times say when they last changed."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_bytes() != data:
        temporary = path.with_name(path.name + ".part")
        temporary.write_bytes(data)
        temporary.replace(path)
    if executable:
        path.chmod(0o755)


def plain_text(sentence):
    """The sentence as spoken and shown, and where the buttons it names start in it."""
    plain, marks, last = "", [], 0
    for match in BUTTON_MARK.finditer(sentence):
        plain += sentence[last:match.start()]
        marks.append((len(plain), int(match.group(1))))
        plain += match.group(2)
        last = match.end()
    return plain + sentence[last:], marks


def wrap_sentences(cd_check, sentences):
    """Each sentence's display lines, as cd-check breaks them to the commentary box's width."""
    plains = sorted({plain_text(sentence)[0] for sentence in sentences})
    assert all("\n" not in plain for plain in plains)
    output = run([str(cd_check), "--wrap"], input="".join(plain + "\n" for plain in plains), encoding="utf-8")
    groups = output.split("\n\n")[:len(plains)]
    wrapped = {plain: group.split("\n") for plain, group in zip(plains, groups)}
    for plain, lines in wrapped.items():
        assert " ".join(lines) == plain, f"single spaces only, please: {plain!r}"
    return wrapped


def menu_buttons(cd_check):
    """Each menu button's captions by its index, from the guide's own table (cd-check --buttons)."""
    buttons = {}
    for line in run([str(cd_check), "--buttons"]).splitlines():
        index, *captions = line.split("\t")
        buttons[int(index)] = captions
    return buttons


def check_button_marks(buttons, clips):
    """Every {index|Caption} names its button by a caption the button shows, so a line flashes what it says."""
    for clip in clips:
        for sentence in clip.sentences:
            for match in BUTTON_MARK.finditer(sentence):
                index, caption = int(match.group(1)), match.group(2)
                if caption not in buttons.get(index, []):
                    raise SystemExit(f"{clip.name}: menu button {index} shows no caption {caption!r} "
                                     f"(cd-check --buttons lists the buttons)")


def find_cd_check():
    """cd-check on the PATH, else in one of the repository's build folders."""
    on_path = shutil.which("cd-check")
    if on_path:
        return Path(on_path)
    for kind in ("release", "test"):
        built = HERE.parent.parent / "build" / kind / "tools" / "cd-check" / "cd-check"
        if built.exists():
            return built
    raise SystemExit("cd-check is needed to fit the commentary to its box: build it or give --cd-check PATH")


def commentary_lines(sentence, wrapped):
    """The sentence as display lines, with the buttons it names as (line index, button)."""
    plain, marks = plain_text(sentence)
    lines = wrapped[plain]
    starts = [sum(len(line) + 1 for line in lines[:index]) for index in range(len(lines))]
    cues = [(max(i for i, start in enumerate(starts) if start <= offset), button)
            for offset, button in marks]
    return lines, cues


def synthesise(text, folder, index):
    """The spoken line as 16-bit mono samples at SAMPLE_RATE, silence trimmed at both ends."""
    raw, trimmed = folder / f"{index}.raw.wav", folder / f"{index}.wav"
    run(["espeak-ng", "-v", VOICE, "-s", str(WORDS_PER_MINUTE), "-w", str(raw), text])
    run(["sox", "-D", str(raw), str(trimmed),
         "silence", "1", "0.01", "-45d", "reverse", "silence", "1", "0.01", "-45d", "reverse"])
    with wave.open(str(trimmed)) as sound:
        assert sound.getframerate() == SAMPLE_RATE and sound.getnchannels() == 1
        return sound.readframes(sound.getnframes())


def silence(seconds):
    return bytes(2 * int(seconds * SAMPLE_RATE))


def frame_at(sample):
    return round(Fraction(sample * FPS, SAMPLE_RATE))  # halves to even


def make_soundtrack(clip, folder, wrapped):
    """Writes the clip's sound; gives its speech lines, flash cues and frame count."""
    pcm = bytearray(silence(LEAD_IN_SECONDS))
    speech, cues = [], []
    for sentence in clip.sentences:
        lines, sentence_cues = commentary_lines(sentence, wrapped)
        first = len(speech)
        for index, line in enumerate(lines):
            speech.append((frame_at(len(pcm) // 2), line))
            pcm += synthesise(line, folder, len(speech))
            last_of_sentence = index == len(lines) - 1
            pcm += silence(PAUSE_AFTER_SENTENCE_SECONDS if last_of_sentence else PAUSE_IN_SENTENCE_SECONDS)
        cues += [(speech[first + line][0], button) for line, button in sentence_cues]
    seconds = max(Fraction(len(pcm) // 2, SAMPLE_RATE) + TAIL_SECONDS, SHORTEST_SECONDS)
    if clip.loops:
        seconds = MOTION_PERIOD_SECONDS * math.ceil(seconds / MOTION_PERIOD_SECONDS)
    frames = math.ceil(seconds * FPS)
    if frames > LONGEST_SECONDS * FPS:
        raise SystemExit(f"{clip.name} runs {frames / FPS:.1f} s, longer than {LONGEST_SECONDS} s")
    pcm += bytes(2 * (frames * SAMPLE_RATE // FPS) - len(pcm))
    with wave.open(str(folder / "sound.wav"), "wb") as sound:
        sound.setnchannels(1)
        sound.setsampwidth(2)
        sound.setframerate(SAMPLE_RATE)
        sound.writeframes(bytes(pcm))
    check_timing(clip, speech, cues, frames)
    return speech, cues, frames


def check_timing(clip, speech, cues, frames):
    frames_in_order = [frame for frame, _ in speech]
    if any(a >= b for a, b in zip(frames_in_order, frames_in_order[1:])) or frames_in_order[-1] >= frames:
        raise SystemExit(f"{clip.name}: speech frames {frames_in_order} do not rise within {frames} frames")
    cue_frames = [frame for frame, _ in cues]
    if not cues or cue_frames[0] <= 0 or any(a >= b for a, b in zip(cue_frames, cue_frames[1:])):
        raise SystemExit(f"{clip.name}: needs cues at distinct rising frames after 0, has {cues}")


def text_file(folder, name, text):
    path = folder / name
    path.write_text(text, encoding="utf-8")
    return str(path)


def video_filter(clip, folder, seconds):
    """The title card with moving stripes and a dot that swings along a track."""
    period = MOTION_PERIOD_SECONDS
    drawn = [f"geq=lum='lum(X,Y)+10*sin(2*PI*((X+Y)/40-T/{period}))':cb='cb(X,Y)':cr='cr(X,Y)'",
             f"drawbox=x=0:y=0:w={WIDTH}:h=17:color={clip.section.band}:t=fill",
             f"drawtext=fontfile={FONT}:expansion=none:textfile={text_file(folder, 'section.txt', clip.section.label)}"
             ":fontsize=10:fontcolor=white:x=(w-text_w)/2:y=4"]
    title = clip.title.split("|")
    line_height, top = 20, 60 - 10 * len(title)
    for index, line in enumerate(title):
        drawn.append(f"drawtext=fontfile={FONT}:expansion=none:textfile={text_file(folder, f'title{index}.txt', line)}"
                     f":fontsize=17:fontcolor=white:shadowcolor=black@0.6:shadowx=1:shadowy=1"
                     f":x=(w-text_w)/2:y={top + index * line_height}")
    drawn.append("drawbox=x=10:y=104:w=140:h=4:color=black@0.35:t=fill")
    dot = "format=rgba,geq=r=255:g=214:b=90:a='if(lte(hypot(X-4.5,Y-4.5),4.6),255,0)'"
    swing = f"10+131*(0.5-0.5*cos(2*PI*t/{period}))"
    return f"[0:v]{','.join(drawn)}[card];[1:v]{dot}[dot];[card][dot]overlay=x='{swing}':y=101[v]"


def encode_video(clip, folder, frames, target):
    seconds = f"{frames / FPS:.6f}"
    temporary = target.with_name(target.name + ".part")
    run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-threads", "1",
         "-f", "lavfi", "-i", f"color=c={clip.section.background}:s={WIDTH}x{HEIGHT}:r={FPS}:d={seconds}",
         "-f", "lavfi", "-i", f"color=c=black:s=10x10:r={FPS}:d={seconds}",
         "-i", str(folder / "sound.wav"),
         "-filter_complex", video_filter(clip, folder, seconds),
         "-map", "[v]", "-map", "2:a", "-frames:v", str(frames),
         "-c:v", "mpeg4", "-q:v", "5", "-g", str(FPS), "-bf", "0", "-pix_fmt", "yuv420p",
         "-c:a", "libmp3lame", "-b:a", "32k", "-ar", str(SAMPLE_RATE), "-ac", "1",
         "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact", "-map_metadata", "-1",
         "-avoid_negative_ts", "disabled",  # else the sound's encoder delay shifts video frame 1 away
         "-f", "avi", str(temporary)])
    temporary.replace(target)


def clip_paths(out, clip):
    return (out / "avis" / f"{clip.name}avi", out / "scripts" / f"{clip.name}spe",
            out / "flash" / f"{clip.name}fla")


def build_clip(clip, out, wrapped):
    video, speech_path, flash_path = clip_paths(out, clip)
    with tempfile.TemporaryDirectory(prefix="orvane-clip-") as work:
        speech, cues, frames = make_soundtrack(clip, Path(work), wrapped)
        encode_video(clip, Path(work), frames, video)
    write_if_changed(speech_path, cp1252_crlf(f"{frame}:{text}" for frame, text in speech))
    write_if_changed(flash_path, cp1252_crlf([f"// Flash cues of {clip.name}: frame:button"]
                                             + [f"{frame}:{button}" for frame, button in cues]))
    return {"frames": frames, "lines": len(speech), "cues": len(cues)}


def clip_hash(clip, shared, wrapped):
    lines = [wrapped[plain_text(sentence)[0]] for sentence in clip.sentences]
    description = json.dumps([clip.name, clip.section.__dict__, clip.title, clip.sentences, lines, clip.loops, shared])
    return hashlib.sha256(description.encode()).hexdigest()


def stamp_path(stamps, clip):
    return stamps / (hashlib.sha256(clip.name.encode()).hexdigest()[:16] + ".json")


def read_stamp(stamps, clip, wanted, out):
    try:
        stamp = json.loads(stamp_path(stamps, clip).read_text())
    except (OSError, ValueError):
        return None
    if stamp.get("hash") != wanted or not all(path.exists() for path in clip_paths(out, clip)):
        return None
    return stamp


def write_fixed_files(out):
    """The marker folder with the report's icons, the report template and the stand-in installers."""
    write_if_changed(out / "ORVANE" / "orvaneicon.ico", icons.orvane_icon())
    write_if_changed(out / "ORVANE" / "tolmer.ico", icons.tolmer_icon())
    # The product CD's file system ignores letter case, so "orvane\bin" is the marker folder's bin.
    write_if_changed(out / "ORVANE" / "bin" / "msdun13.exe",
                     INSTALLER_STAND_IN.format(what="the dial-up networking update", name="msdun13.exe").encode(),
                     executable=True)
    write_if_changed(out / "dornelisp" / "ie5setup.exe",
                     INSTALLER_STAND_IN.format(what="the free access and browser installer",
                                               name="ie5setup.exe").encode(),
                     executable=True)
    template = (HERE / "report_template.html").read_text(encoding="utf-8").splitlines()
    write_if_changed(out / "flash" / "TelvarroToolkitReport.fla", cp1252_crlf(template))


def print_table(results):
    print("| Clip | Frames | Seconds | Lines | Cues |")
    print("|---|---:|---:|---:|---:|")
    for clip in commentary.CLIPS:
        result = results[clip.name]
        print(f"| \"{clip.name}\" | {result['frames']} | {result['frames'] / FPS:.1f} "
              f"| {result['lines']} | {result['cues']} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=Path, help="the CD folder to write")
    parser.add_argument("--cd-check", type=Path, help="the cd-check that fits the commentary to its box "
                        "(default: on the PATH, else in build/release or build/test)")
    parser.add_argument("--jobs", type=int, default=min(2, os.cpu_count() or 1), help="clips built at once")
    parser.add_argument("--table", action="store_true", help="print a table of the clips and their lengths")
    arguments = parser.parse_args()
    out = arguments.out.resolve()
    stamps = out.with_name(out.name + ".stamps")
    stamps.mkdir(parents=True, exist_ok=True)
    for folder in ("avis", "scripts", "flash"):
        (out / folder).mkdir(parents=True, exist_ok=True)
    write_fixed_files(out)

    sources = [(HERE / name).read_text() for name in ("sample_cd.py", "commentary.py", "icons.py")]
    shared = [hashlib.sha256("".join(sources).encode()).hexdigest(), tool_versions()]
    cd_check = arguments.cd_check or find_cd_check()
    check_button_marks(menu_buttons(cd_check), commentary.CLIPS)
    wrapped = wrap_sentences(cd_check, [sentence for clip in commentary.CLIPS for sentence in clip.sentences])
    results, pending = {}, []
    for clip in commentary.CLIPS:
        wanted = clip_hash(clip, shared, wrapped)
        stamp = read_stamp(stamps, clip, wanted, out)
        if stamp:
            results[clip.name] = stamp
        else:
            pending.append((clip, wanted))

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, arguments.jobs)) as pool:
        futures = {pool.submit(build_clip, clip, out, wrapped): (clip, wanted) for clip, wanted in pending}
        for future in concurrent.futures.as_completed(futures):
            clip, wanted = futures[future]
            result = dict(future.result(), hash=wanted)
            stamp_path(stamps, clip).write_text(json.dumps(result))
            results[clip.name] = result
            print(f"built {clip.name!r}: {result['frames']} frames", flush=True)

    size = sum(path.stat().st_size for path in out.rglob("*") if path.is_file())
    print(f"sample CD in {out}: {len(commentary.CLIPS)} clips, {len(pending)} rebuilt, {size / 1e6:.1f} MB")
    if arguments.table:
        print_table(results)


if __name__ == "__main__":
    main()
