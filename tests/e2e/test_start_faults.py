"""A main window that cannot be created, drawn into or given its outline ends the
program at start with one line on stderr naming what failed, and exit status 1;
so does a missing display. A normal start and end prints nothing, even on a
machine without a sound card."""
import argparse
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kelvaro_window as kw  # noqa: E402
from xharness import XSession, expect  # noqa: E402

EXPECTED = {
    "window": 'Kelvaro: cannot create the window "Kelvaro 1.0.5": SDL_CreateWindow failed: no window for this test',
    "surface": 'Kelvaro: cannot draw into the window "Kelvaro 1.0.5": no surface for this test',
    "outline": 'Kelvaro: cannot give the window "Kelvaro 1.0.5" its outline: the X server has no SHAPE extension',
}


NO_DISPLAY = "Kelvaro: cannot open the display (DISPLAY is not set or the X server is not reachable)"


def quiet_without_sound_card(s, program):
    """ALSA given a configuration with no device stands for a machine without a card."""
    conf = os.path.join(s.tmp, "no-card.conf")
    open(conf, "w").close()
    env = dict(kw.user_env(s), SDL_AUDIODRIVER="alsa", ALSA_CONFIG_PATH=conf)
    proc = s.spawn([program], env=env)
    s.shown(s.find_window(kw.TITLE))
    proc.send_signal(signal.SIGTERM)
    _, err = proc.communicate(timeout=20)
    expect((proc.returncode, err) == (0, ""), f"no sound card: exit {proc.returncode}, stderr {err!r}")


def one_line_without_display(program):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SDL_VIDEODRIVER")}
    proc = subprocess.run([program], env=env, capture_output=True, text=True, timeout=20)
    lines = proc.stderr.splitlines()
    expect(proc.returncode == 1 and len(lines) == 1 and lines[0].startswith(NO_DISPLAY),
           f"no display: exit {proc.returncode}, stderr {proc.stderr!r}")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--program", required=True)
    p.add_argument("--faults", required=True)
    args = p.parse_args()
    one_line_without_display(args.program)
    with XSession() as s:
        quiet_without_sound_card(s, args.program)
        for fault, message in EXPECTED.items():
            env = dict(kw.user_env(s), LD_PRELOAD=args.faults, KELVARO_FAULT=fault, SDL_AUDIODRIVER="dummy")
            proc = s.spawn([args.program], env=env)
            try:
                _, err = proc.communicate(timeout=20)
            except subprocess.TimeoutExpired:
                proc.kill()
                raise AssertionError(f"{fault}: the program ran on")
            expect((proc.returncode, err) == (1, message + "\n"), f"{fault}: exit {proc.returncode}, {err!r}")


if __name__ == "__main__":
    main()
