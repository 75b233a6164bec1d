"""Kelvaro beside the bare SDL window (bench/bare_window.c), run interleaved in one
X server: processor and wall time from the start to the first presented frame,
resident memory idle on level 1 at s = 1..4, and wake-ups per second while the
game's clock runs. Prints one table with the ratios.

Both programs say when their first frame is presented (KELVARO_REPORT_FIRST_FRAME
makes them write "first-frame monotonic=<s> cpu=<s>" to stderr), so nothing here
guesses how long a start takes. Without DISPLAY it starts its own Xvfb, large
enough for the window at s = 4."""
import argparse
import ctypes
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SCREEN = (3200, 2400)  # 759 x 569 at s = 4 fits


def start_xvfb(tmp):
    """Xvfb on a display number of its choosing, read from -displayfd."""
    r, w = os.pipe()
    with open(os.path.join(tmp, "Xvfb.log"), "wb") as log:
        proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(w,), stdout=subprocess.DEVNULL,
                                stderr=log)
    os.close(w)
    said = b""
    end = time.monotonic() + 10
    while not said.endswith(b"\n"):
        left = end - time.monotonic()
        if left <= 0 or not select.select([r], [], [], left)[0]:
            proc.kill()
            sys.exit("bench-start: Xvfb gave no display number within 10 s")
        chunk = os.read(r, 64)
        if not chunk:
            sys.exit("bench-start: Xvfb ended at start (see its log)")
        said += chunk
    os.close(r)
    return proc, ":" + said.decode().strip()


def pointer_to_corner(display):
    """The pointer away from both windows, so no hover timer runs while they idle."""
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong] + [ctypes.c_int] * 6
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x.XOpenDisplay(display.encode())
    if not dpy:
        sys.exit(f"bench-start: cannot open display {display}")
    x.XWarpPointer(dpy, 0, x.XDefaultRootWindow(dpy), 0, 0, 0, 0, 0, 0)
    x.XSync(dpy, 0)
    x.XCloseDisplay(dpy)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def switches(pid):
    """Context switches of every thread so far: each wake-up from a wait is one."""
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


class Run:
    """One program started until its first frame, then ended with SIGTERM."""

    def __init__(self, argv, env):
        t0 = time.monotonic()
        self.proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        said = b""
        end = t0 + 30
        while b"first-frame " not in said or not said.split(b"first-frame ", 1)[1].count(b"\n"):
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.proc.stderr], [], [], left)[0]:
                self.stop()
                sys.exit(f"bench-start: no first frame from {argv[0]} within 30 s: {said[-500:]!r}")
            chunk = os.read(self.proc.stderr.fileno(), 4096)
            if not chunk:
                sys.exit(f"bench-start: {argv[0]} ended before its first frame: {said[-500:]!r}")
            said += chunk
        line = said.split(b"first-frame ", 1)[1].split(b"\n", 1)[0].decode()
        vals = dict(kv.split("=") for kv in line.split())
        self.wall = float(vals["monotonic"]) - t0
        self.cpu = float(vals["cpu"])

    def settle(self):
        """Waits until the program has stopped working after its first frame: two
        readings 200 ms apart that differ by less than 2 ms of processor."""
        end = time.monotonic() + 10
        last = cpu_seconds(self.proc.pid)
        while time.monotonic() < end:
            time.sleep(0.2)
            now = cpu_seconds(self.proc.pid)
            if now - last < 0.002:
                return
            last = now

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.proc.stderr.close()


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--program", required=True, help="the kelvaro executable")
    p.add_argument("--bare", required=True, help="the bare_window executable")
    p.add_argument("--pairs", type=int, default=10)
    p.add_argument("--idle-seconds", type=float, default=5.0)
    args = p.parse_args()
    tmp = tempfile.mkdtemp(prefix="kelvaro-bench-")
    xvfb = None
    display = os.environ.get("DISPLAY")
    if not display:
        xvfb, display = start_xvfb(tmp)
    try:
        pointer_to_corner(display)
        runs = 0

        def env(scale):
            nonlocal runs
            runs += 1
            e = {k: v for k, v in os.environ.items() if k not in ("GDK_SCALE", "KELVARO_SCALE")}
            e.update(DISPLAY=display, KELVARO_SCALE=str(scale), KELVARO_REPORT_FIRST_FRAME="1",
                     XDG_RUNTIME_DIR=tmp, XDG_CONFIG_HOME=os.path.join(tmp, f"config{runs}"))
            return e

        programs = {"Kelvaro": args.program, "bare window": args.bare}
        cpu = {name: [] for name in programs}
        wall = {name: [] for name in programs}
        # Kelvaro opens its input method in the C character type, so libX11 skips the
        # UTF-8 compose table; the bare window reads it (SDL's default). The same bare
        # window started with LC_CTYPE=C shows what is left when neither reads it.
        plain = []
        for _ in range(args.pairs):
            for name, exe in programs.items():
                r = Run([exe], env(1))
                r.stop()
                cpu[name].append(r.cpu * 1000)
                wall[name].append(r.wall * 1000)
            e = env(1)
            e.pop("LC_ALL", None)
            e["LC_CTYPE"] = "C"
            r = Run([args.bare], e)
            r.stop()
            plain.append(r.cpu * 1000)

        rss = {name: [] for name in programs}
        wakeups = {}
        for scale in (1, 2, 3, 4):
            for name, exe in programs.items():
                r = Run([exe], env(scale))
                r.settle()
                rss[name].append(resident_kib(r.proc.pid) / 1024)
                if scale == 1:
                    before, t0 = switches(r.proc.pid), time.monotonic()
                    time.sleep(args.idle_seconds)  # the measured interval
                    wakeups[name] = (switches(r.proc.pid) - before) / (time.monotonic() - t0)
                r.stop()
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(tmp, ignore_errors=True)

    k, b = "Kelvaro", "bare window"

    def med(xs):
        return statistics.median(xs)

    print(f"{args.pairs} pairs, interleaved, display {display}; medians (min..max)")
    print(f"| figure | {k} | {b} | ratio |")
    print("|---|---|---|---|")
    for label, data in (("start to first frame, processor", cpu), ("start to first frame, wall", wall)):
        print(f"| {label} | {med(data[k]):.1f} ms ({min(data[k]):.1f}..{max(data[k]):.1f}) | "
              f"{med(data[b]):.1f} ms ({min(data[b]):.1f}..{max(data[b]):.1f}) | {med(data[k]) / med(data[b]):.2f} |")
    print(f"| start to first frame, processor, the bare window with LC_CTYPE=C | {med(cpu[k]):.1f} ms | "
          f"{med(plain):.1f} ms ({min(plain):.1f}..{max(plain):.1f}) | {med(cpu[k]) / med(plain):.2f} |")
    for i, scale in enumerate((1, 2, 3, 4)):
        print(f"| resident idle on level 1, s = {scale} | {rss[k][i]:.1f} MiB | {rss[b][i]:.1f} MiB | "
              f"{rss[k][i] / rss[b][i]:.2f} |")
    print(f"| wake-ups per second while the clock runs | {wakeups[k]:.1f} | {wakeups[b]:.1f} | — |")


if __name__ == "__main__":
    main()
