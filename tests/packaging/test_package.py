#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The Debian package as a user's system gets it, checked without installing
it: lintian's verdict, the control data and the file list, then the package
unpacked into a folder of its own (dpkg -x), from where the command-line
encoder runs, a C program builds against the libraries through pkg-config and
through the CMake package, fontconfig finds the fonts and the alias, and the
workbench starts on an X display and shows its main window.

    tests/packaging/test_package.py lintok_<version>_amd64.deb [unittest options]

Without a display it runs itself under scripts/with-display.sh.
"""

import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

def read(path):
    with open(path) as file:
        return file.read()


SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEB = ""
VERSION = re.search(r"project\(lintok VERSION ([0-9.]+)",
                    read(os.path.join(SOURCE, "CMakeLists.txt"))).group(1)
MULTIARCH = subprocess.run(["dpkg-architecture", "-qDEB_HOST_MULTIARCH"], check=True,
                           capture_output=True, text=True).stdout.strip()
LIBDIR = f"usr/lib/{MULTIARCH}"
LIBRARIES = ("libQXBCA_32", "libQXBCB_32", "liblintok_autostring")
FAMILIES = ("QX39HD36 QX39MD36 QX39LD36 QX25HD36 QX25MD36 QX25LD36 QX93HD36 QX93MD36 QX93LD36 "
            "QXCBHD36 QXCBMD36 QXCBLD36 QXMSIH36 QXMSIM36 QXMSIL36 QX128H36 QX128M36 QX128L36 "
            "EANUPCMB").split()
ALIAS = "60-lintok-ocr-b.conf"
CAPTION = f"LINTOK   Ver {VERSION}"

# Every file the package must hold (links included), beside the libraries'.
REQUIRED = [
    "usr/bin/lintok",
    "usr/bin/lintok-encode",
    "usr/include/lintok/encoders.h",
    "usr/include/lintok/autostring.h",
    f"{LIBDIR}/pkgconfig/lintok.pc",
    f"{LIBDIR}/cmake/lintok/lintok-config.cmake",
    f"{LIBDIR}/cmake/lintok/lintok-config-version.cmake",
    "usr/share/lintok/LINTOK.HLP",
    f"usr/share/fontconfig/conf.avail/{ALIAS}",
    f"etc/fonts/conf.d/{ALIAS}",
    "usr/share/applications/lintok.desktop",
    "usr/share/icons/hicolor/scalable/apps/lintok.svg",
    "usr/share/icons/hicolor/48x48/apps/lintok.png",
    "usr/share/metainfo/org.lintok.lintok.metainfo.xml",
    "usr/share/man/man1/lintok.1.gz",
    "usr/share/man/man1/lintok-encode.1.gz",
    "usr/share/doc/lintok/copyright",
    "usr/share/doc/lintok/changelog.Debian.gz",
] + [f"usr/share/fonts/truetype/lintok/{family}.ttf" for family in FAMILIES] + [
    f"{LIBDIR}/{library}.so{suffix}" for library in LIBRARIES
    for suffix in ("", ".1", f".1.{VERSION.split('.', 1)[1]}")
]


def run(command, **kwargs):
    kwargs.setdefault("capture_output", True)
    return subprocess.run(command, **kwargs)


def readme_c_example():
    text = read(os.path.join(SOURCE, "README.md"))
    return re.search(r"```c\n(.*?)```", text, re.S).group(1)


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="lintok-package-")
        cls.root = os.path.join(cls.work, "root")
        run(["dpkg", "-x", DEB, cls.root], check=True)
        cls.env = dict(os.environ, LD_LIBRARY_PATH=os.path.join(cls.root, LIBDIR))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, True)

    def in_root(self, path):
        return os.path.join(self.root, path)

    def field(self, name):
        return run(["dpkg-deb", "-f", DEB, name], check=True, text=True).stdout.strip()

    def encode(self, *args):
        return run([self.in_root("usr/bin/lintok-encode"), *args], env=self.env)

    # The package as a whole.

    def test_lintian_reports_no_error(self):
        result = run(["lintian", "--fail-on", "error", DEB], text=True)
        tags = [line for line in result.stdout.splitlines() if re.match(r"[EW]: ", line)]
        sys.stderr.write("".join(f"\n  lintian {tag}" for tag in tags) + "\n")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertFalse([tag for tag in tags if tag.startswith("E: ")])

    def test_name_version_and_computed_depends(self):
        version = self.field("Version")
        self.assertRegex(version, rf"^{re.escape(VERSION)}-[0-9]+$")
        self.assertEqual(os.path.basename(DEB), f"lintok_{version}_amd64.deb")
        self.assertEqual(self.field("Package"), "lintok")
        depends = self.field("Depends")
        for package in ("libc6", "libqt6widgets6", "libfontconfig1"):
            self.assertRegex(depends, rf"(^|, ){package} \(>= ", depends)

    def test_control_holds_the_libraries_and_their_trigger(self):
        control = os.path.join(self.work, "control")
        run(["dpkg-deb", "-e", DEB, control], check=True)
        self.assertIn("activate-noawait ldconfig", read(os.path.join(control, "triggers")))
        shlibs = read(os.path.join(control, "shlibs"))
        for library in LIBRARIES:
            self.assertRegex(shlibs, rf"(?m)^{library} 1 lintok \(>= ")

    def test_file_list(self):
        listing = run(["dpkg-deb", "-c", DEB], check=True, text=True).stdout
        paths = {re.sub(r" -> .*", "", line.split(None, 5)[5])[2:].rstrip("/")
                 for line in listing.splitlines()}
        self.assertFalse([path for path in REQUIRED if path not in paths])
        outside = [p for p in paths if p and not p.startswith(("usr/", "etc/fonts")) and
                   p not in ("usr", "etc")]
        self.assertFalse(outside)
        self.assertFalse([p for p in paths if p.startswith(("usr/local", "usr/lib/lib"))])
        # Each library file answers to its SONAME; the links lead to it.
        for library in LIBRARIES:
            real = self.in_root(f"{LIBDIR}/{library}.so.1.{VERSION.split('.', 1)[1]}")
            dynamic = run(["readelf", "-d", real], check=True, text=True).stdout
            self.assertIn(f"Library soname: [{library}.so.1]", dynamic)
            for link in (f"{library}.so", f"{library}.so.1"):
                self.assertEqual(os.path.realpath(self.in_root(f"{LIBDIR}/{link}")), real)

    # The programs, libraries and fonts from the unpacked package.

    def test_encoder_runs_from_the_package(self):
        self.assertNotIn("RUNPATH", run(["readelf", "-d", self.in_root("usr/bin/lintok-encode")],
                                        text=True).stdout)
        libraries = run(["ldd", self.in_root("usr/bin/lintok-encode")], env=self.env,
                        text=True).stdout
        for library in LIBRARIES:
            self.assertIn(f"{library}.so.1 => {self.in_root(LIBDIR)}/{library}.so.1", libraries)
        cases = [  # arguments, standard output, exit status
            (["code39-mod43", "CODE 39"], b"<CODE=39R>\n", 0),
            (["--text", "code39-mod43", "CODE 39"], b"CODE 39R\n", 0),
            (["--hex", "A:1", "A"], b"3c 41 3e\n", 0),
            (["no-such-symbology", "1"], b"", 2),
            (["ean13", ""], b"\n", 1),
        ]
        for args, output, status in cases:
            with self.subTest(args=args):
                result = self.encode(*args)
                self.assertEqual((result.stdout, result.returncode), (output, status))
        self.assertIn(b"code128", self.encode("--list").stdout)

    def built_example_output(self, executable):
        result = run([executable], env=self.env, check=True)
        bars = self.encode("code128", "ab12345cd").stdout
        text = self.encode("--text", "code128", "ab12345cd").stdout
        self.assertEqual(result.stdout, bars + text)

    def test_readme_example_builds_with_pkg_config(self):
        folder = tempfile.mkdtemp(dir=self.work)
        with open(os.path.join(folder, "demo.c"), "w") as source:
            source.write(readme_c_example())
        env = dict(os.environ, PKG_CONFIG_SYSROOT_DIR=self.root,
                   PKG_CONFIG_LIBDIR=self.in_root(f"{LIBDIR}/pkgconfig"),
                   PKG_CONFIG_ALLOW_SYSTEM_CFLAGS="1", PKG_CONFIG_ALLOW_SYSTEM_LIBS="1")
        self.assertEqual(run(["pkg-config", "--modversion", "lintok"], env=env, text=True,
                             check=True).stdout.strip(), VERSION)
        flags = run(["pkg-config", "--cflags", "--libs", "lintok"], env=env, text=True,
                    check=True).stdout.split()
        self.assertIn(f"-I{self.in_root('usr/include')}", flags)
        demo = os.path.join(folder, "demo")
        compiled = run(["cc", "-Wall", "-Werror", os.path.join(folder, "demo.c"), "-o", demo,
                        *flags], text=True)
        self.assertEqual(compiled.returncode, 0, compiled.stderr)
        self.built_example_output(demo)

    def test_readme_example_builds_with_the_cmake_package(self):
        folder = tempfile.mkdtemp(dir=self.work)
        with open(os.path.join(folder, "demo.c"), "w") as source:
            source.write(readme_c_example())
        with open(os.path.join(folder, "CMakeLists.txt"), "w") as project:
            project.write("cmake_minimum_required(VERSION 3.16)\n"
                          "project(demo C)\n"
                          f"find_package(lintok {VERSION} REQUIRED)\n"
                          "add_executable(demo demo.c)\n"
                          "target_link_libraries(demo PRIVATE lintok::QXBCB_32)\n")
        build = os.path.join(folder, "build")
        for command in (["cmake", "-S", folder, "-B", build, "-G", "Ninja",
                         f"-DCMAKE_PREFIX_PATH={self.in_root('usr')}"],
                        ["cmake", "--build", build]):
            result = run(command, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.built_example_output(os.path.join(build, "demo"))

    def fontconfig_file(self):
        """fontconfig as the installed system would set it up: the package's
        fonts folder and the alias its conf.d link enables, beside the
        machine's own fonts."""
        link = self.in_root(f"etc/fonts/conf.d/{ALIAS}")
        target = os.readlink(link)
        self.assertEqual(target, f"/usr/share/fontconfig/conf.avail/{ALIAS}")
        path = os.path.join(self.work, "fonts.conf")
        with open(path, "w") as conf:
            conf.write(f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>{self.in_root('usr/share/fonts/truetype/lintok')}</dir>
  <include ignore_missing="no">{self.root}{target}</include>
  <cachedir>{os.path.join(self.work, 'fontconfig-cache')}</cachedir>
</fontconfig>
""")
        return path

    def test_fonts_through_fontconfig(self):
        env = dict(os.environ, FONTCONFIG_FILE=self.fontconfig_file())
        fonts = self.in_root("usr/share/fonts/truetype/lintok")
        for family in FAMILIES:
            with self.subTest(family=family):
                found = run(["fc-match", "-f", "%{family}|%{file}", family], env=env,
                            text=True).stdout
                self.assertEqual(found, f"{family}|{fonts}/{family}.ttf")
        if run(["fc-list", "OCR B"], text=True).stdout:
            # (a hyphen in a pattern starts its size: escaped)
            readable = run(["fc-match", "-f", "%{family}", r"QXOCR\-BD"], env=env, text=True)
            self.assertEqual(readable.stdout, "OCR B")

    def test_desktop_entry_metainfo_and_manual_pages(self):
        entry = self.in_root("usr/share/applications/lintok.desktop")
        result = run(["desktop-file-validate", entry], text=True)
        self.assertEqual(result.returncode, 0, result.stdout)
        text = read(entry)
        self.assertRegex(text, r"(?m)^Categories=Office;Graphics;$")
        self.assertRegex(text, r"(?m)^Exec=lintok$")
        self.assertRegex(text, r"(?m)^Icon=lintok$")
        result = run(["appstreamcli", "validate", "--no-net",
                      self.in_root("usr/share/metainfo/org.lintok.lintok.metainfo.xml")],
                     text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        for page in ("lintok", "lintok-encode"):
            with self.subTest(page=page):
                with gzip.open(self.in_root(f"usr/share/man/man1/{page}.1.gz")) as file:
                    source = file.read()
                result = run(["groff", "-man", "-ww", "-z", "-Tutf8"], input=source)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                for section in (b"SYNOPSIS", b"OPTIONS", b"EXIT STATUS", b"EXAMPLES"):
                    self.assertIn(b".SH " + section, source)

    def test_workbench_starts_from_the_package(self):
        """Started as the menu starts it (the entry's command, found in the
        package's bin), with no library path: it finds its help and its
        libraries in the package's own layout and shows its main window."""
        exec_line = re.search(r"(?m)^Exec=(\S+)",
                              read(self.in_root("usr/share/applications/lintok.desktop")))
        program = self.in_root(os.path.join("usr/bin", exec_line.group(1)))
        home = tempfile.mkdtemp(dir=self.work)
        env = {name: value for name, value in os.environ.items()
               if not name.startswith(("LD_", "QT_", "XDG_"))}
        env.update(HOME=home, FONTCONFIG_FILE=self.fontconfig_file(),
                   XDG_RUNTIME_DIR=home, QT_QPA_PLATFORM="xcb")
        stderr = tempfile.TemporaryFile()
        self.addCleanup(stderr.close)
        process = subprocess.Popen([program], env=env, cwd="/", stdout=subprocess.DEVNULL,
                                   stderr=stderr)
        try:
            deadline = time.monotonic() + 30
            windows = ""
            while not windows and process.poll() is None and time.monotonic() < deadline:
                time.sleep(0.2)
                windows = run(["xdotool", "search", "--onlyvisible", "--name",
                               "^" + re.escape(CAPTION)], text=True).stdout.strip()
            stderr.seek(0)
            self.assertTrue(windows, f"no main window; exit {process.poll()}, "
                            f"{stderr.read().decode(errors='replace')}")
            name = run(["xdotool", "getwindowname", windows.split()[0]], text=True).stdout
            self.assertTrue(name.startswith(CAPTION), name)
        finally:
            process.kill()
            process.wait()


if __name__ == "__main__":
    if len(sys.argv) < 2 or not sys.argv[1].endswith(".deb"):
        sys.exit(__doc__)
    if not os.environ.get("DISPLAY"):
        os.execv(os.path.join(SOURCE, "scripts", "with-display.sh"),
                 ["with-display.sh", sys.executable, *sys.argv])
    DEB = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]])
