"""The Debian packages: one `cpack` run builds kelvaro_1.0.5_amd64.deb (the game) and
kelvaro-buttons_1.0.5_amd64.deb (the button gallery). Each holds its part of the installed
tree, depends on the libraries dpkg-shlibdeps finds plus the fonts it draws with, leaves
lintian without an error or a warning, and runs from the unpacked package without a display."""
import argparse
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from test_install import PACKAGES, check_command_line  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from xharness import expect  # noqa: E402

VERSION = "1.0.5"
LIBRARIES = {"libc6", "libsdl2-2.0-0", "libfreetype6", "libfontconfig1", "libpng16-16",
             "libx11-6", "libxext6"}
FONTS = {"fontconfig", "fonts-arphic-uming", "fonts-dejavu-core", "fonts-dejavu-extra"}
# Per package: the control fields that must read exactly so.
CONTROL = {
    "kelvaro": {"Section": "games", "Description": "animal tile matching game against the clock"},
    "kelvaro-buttons": {"Section": "devel", "Description": "gallery of the Kelvaro game's skinned button"},
}
BUTTONS_USAGE = "usage: kelvaro-buttons [--form FILE | --render DIR | --help]\n"
BUTTON_DIGESTS = os.path.join(HERE, "..", "gallery", "button-digests.txt")


def field(deb, name):
    return subprocess.run(["dpkg-deb", "-f", deb, name], capture_output=True, text=True, check=True).stdout.strip()


def check_contents(name, deb):
    listing = subprocess.run(["dpkg-deb", "-c", deb], capture_output=True, text=True, check=True).stdout
    files = sorted(re.sub(r"^\./", "", line.split()[-1]) for line in listing.splitlines() if not line.startswith("d"))
    expect(files == PACKAGES[name], f"{name} holds its part of the install tree: " + ", ".join(files))
    owners = {line.split()[1] for line in listing.splitlines()}
    expect(owners == {"root/root"}, f"{name}: every file belongs to root: {owners}")
    for key, want in CONTROL[name].items():
        got = field(deb, key).splitlines()[0]
        expect(got == want, f"{name}: {key} is {got!r}")
    depends = field(deb, "Depends")
    names = {d.strip().split(" ")[0] for d in depends.split(",")}
    expect(LIBRARIES | FONTS <= names and "kelvaro" not in names, f"{name}: the dependencies: {depends}")
    # Four wave files play through SDL's own audio: no sound library with its codecs.
    expect(not any(n.startswith("libsdl2-mixer") for n in names), f"{name}: no mixer among {depends}")


def check_lintian(name, deb):
    r = subprocess.run(["lintian", "--no-tag-display-limit", deb], capture_output=True, text=True)
    print(r.stdout + r.stderr)
    faults = [line for line in r.stdout.splitlines() if line.startswith(("E:", "W:"))]
    expect(not faults, f"lintian reports no error or warning in {name}: " + "; ".join(faults))


def check_unpacked_gallery(root, work):
    program = os.path.join(root, "usr/bin/kelvaro-buttons")
    bare = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    r = subprocess.run([program, "--help"], capture_output=True, text=True, env=bare, timeout=60)
    expect((r.returncode, r.stdout, r.stderr) == (0, BUTTONS_USAGE, ""), "kelvaro-buttons --help: " + r.stdout)
    pictures = os.path.join(work, "pictures")
    r = subprocess.run([program, "--render", pictures], capture_output=True, text=True, env=bare, timeout=120)
    expect(r.returncode == 0 and r.stdout == f"wrote the reference pictures to {pictures}\n",
           "kelvaro-buttons --render works without a display: " + r.stdout + r.stderr)
    with open(os.path.join(pictures, "digests.txt")) as got, open(BUTTON_DIGESTS) as want:
        expect(got.read() == want.read(), "the packaged gallery draws every button as the kept digests say")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--build", required=True)
    build = os.path.abspath(p.parse_args().build)
    out = os.path.join(build, "package-test")
    shutil.rmtree(out, ignore_errors=True)
    r = subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out],
                       capture_output=True, text=True, cwd=build)
    expect(r.returncode == 0, "cpack builds the packages: " + r.stdout[-2000:] + r.stderr[-2000:])
    debs = sorted(f for f in os.listdir(out) if f.endswith(".deb"))
    expect(debs == sorted(f"{name}_{VERSION}_amd64.deb" for name in PACKAGES), "one cpack run makes " + ", ".join(debs))

    for name in PACKAGES:
        deb = os.path.join(out, f"{name}_{VERSION}_amd64.deb")
        check_contents(name, deb)
        check_lintian(name, deb)
        root = os.path.join(out, "root-" + name)
        subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
        if name == "kelvaro":
            check_command_line(os.path.join(root, "usr/bin/kelvaro"))
        else:
            check_unpacked_gallery(root, out)


if __name__ == "__main__":
    main()
