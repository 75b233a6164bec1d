"""The real backend's own tests (platform_tests SdlSmoke.*), which need an X server;
the presentation test once more in a server without RENDER, where the frame is
magnified on our side instead of by the server and must look the same, and in
one without MIT-SHM, where the frame travels through the connection."""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xharness import XSession, expect  # noqa: E402


def run_tests(s, binary, pattern):
    env = dict(s.env, XDG_RUNTIME_DIR=s.tmp, XDG_CONFIG_HOME=os.path.join(s.tmp, "config"))
    r = subprocess.run([binary, f"--gtest_filter={pattern}"], env=env, capture_output=True, text=True,
                       timeout=120)
    print(r.stdout[-4000:], r.stderr[-2000:])
    return r


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--tests", required=True)
    args = p.parse_args()
    # No window manager: the shape test reads the top-level windows of the root.
    with XSession(window_manager=False) as s:
        r = run_tests(s, args.tests, "SdlSmoke.*:SdlBackend.*")
        expect(r.returncode == 0, "the real backend's tests pass in an X server")
        expect("[  SKIPPED ]" not in r.stdout, "none of them was skipped")

    for left_out, kept, what in (("RENDER", "MIT-SHM", "magnified here"), ("MIT-SHM", "RENDER", "sent plainly")):
        with XSession(window_manager=False, server_args=("-extension", left_out)) as s:
            extensions = subprocess.run(["xdpyinfo", "-queryExtensions"], env=s.env, capture_output=True,
                                        text=True).stdout
            expect(kept in extensions and left_out not in extensions, f"this X server has no {left_out}")
            r = run_tests(s, args.tests, "SdlSmoke.ScaledFrame*")
            expect(r.returncode == 0 and "[  PASSED  ] 1 test" in r.stdout,
                   f"without {left_out} the scaled frame is {what}, with the same pixels")


if __name__ == "__main__":
    main()
