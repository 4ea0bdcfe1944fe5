"""The game's window on an X display, driven as a player drives it: a virtual display (Xvfb)
unless DISPLAY is given, the game's process, xdotool for keys and the mouse, ImageMagick's
import for pictures of the screen, and the window manager's close request (sent with libX11)."""
import ctypes
import os
import shutil
import subprocess
import time


class Picture:
    """A screenshot: width x height RGB pixels, row by row from the top left."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        x = min(max(int(x), 0), self.width - 1)
        y = min(max(int(y), 0), self.height - 1)
        i = (y * self.width + x) * 3
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def pixels(self, x0, y0, x1, y1, step=1):
        """Every step-th pixel of the box [x0, x1) x [y0, y1) as (x, y, (r, g, b))."""
        x0, y0 = max(int(x0), 0), max(int(y0), 0)
        x1, y1 = min(int(x1), self.width), min(int(y1), self.height)
        for y in range(y0, y1, step):
            row = y * self.width * 3
            for x in range(x0, x1, step):
                i = row + x * 3
                yield x, y, (self.rgb[i], self.rgb[i + 1], self.rgb[i + 2])

    def share(self, box, test, step=2):
        """The share of the box's pixels that pass test(rgb)."""
        n = hit = 0
        for _, _, c in self.pixels(*box, step=step):
            n += 1
            hit += bool(test(c))
        return hit / n if n else 0.0


def parse_ppm(data):
    """A binary PPM (P6, 8 bits) as a Picture."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise ValueError("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return Picture(width, height, data[pos + 1:pos + 1 + width * height * 3])


class XClose:
    """Asks a window to close as a window manager's close button does (WM_DELETE_WINDOW)."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                    ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

    @classmethod
    def send(cls, display_name, window):
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        dpy = x11.XOpenDisplay(display_name.encode())
        if not dpy:
            raise RuntimeError("cannot open the display " + display_name)
        try:
            ev = cls.ClientMessage()
            ev.type = 33  # ClientMessage
            ev.send_event = 1
            ev.display = dpy
            ev.window = window
            ev.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
            ev.format = 32
            ev.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
            ev.data[1] = 0  # CurrentTime
            if not x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(ev)):
                raise RuntimeError("the close request could not be sent")
            x11.XFlush(dpy)
        finally:
            x11.XCloseDisplay(dpy)


class Display:
    """Xvfb on a free display number, or the DISPLAY the caller set (to watch on a desktop)."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.server = None
        if os.environ.get("VORN_E2E_DISPLAY"):
            self.name = os.environ["VORN_E2E_DISPLAY"]
            return
        for n in range(120 + os.getpid() % 300, 1000):
            if os.path.exists("/tmp/.X11-unix/X%d" % n) or os.path.exists("/tmp/.X%d-lock" % n):
                continue
            self.name = ":%d" % n
            self.server = subprocess.Popen(
                ["Xvfb", self.name, "-screen", "0", "%dx%dx24" % (width, height), "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if self._wait_up():
                return
            self.server.kill()
            self.server.wait()
        raise RuntimeError("no free X display for Xvfb")

    def _wait_up(self):
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            if self.server.poll() is not None:
                return False
            if subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env(),
                              capture_output=True).returncode == 0:
                return True
            time.sleep(0.1)
        return False

    def env(self):
        e = dict(os.environ)
        e["DISPLAY"] = self.name
        return e

    def close(self):
        if self.server and self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(5)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env(), check=True, capture_output=True)

    def grab(self, window="root"):
        """A window's picture (the whole screen by default) as the X server shows it."""
        out = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"], env=self.env(),
                             check=True, capture_output=True).stdout
        return parse_ppm(out)


def save_png(picture, path):
    header = b"P6\n%d %d\n255\n" % (picture.width, picture.height)
    subprocess.run(["convert", "ppm:-", str(path)], input=header + picture.rgb, check=True)


class Game:
    """One run of the game's window on the display, its output kept in a log file."""

    def __init__(self, display, argv, log_path):
        self.display, self.argv, self.log_path = display, argv, log_path
        self.log_file = open(log_path, "ab")
        self.log_file.write(("\n$ " + " ".join(argv) + "\n").encode())
        self.log_file.flush()
        self.proc = subprocess.Popen(argv, env=display.env(), stdout=self.log_file, stderr=subprocess.STDOUT)
        self.window = None

    def output(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def wait_window(self, timeout):
        """The game's window id, once its first frame is on screen."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise RuntimeError("the game ended (exit code %d) before its window came up" % self.proc.returncode)
            if "Window: first frame on screen" in self.output():
                r = subprocess.run(["xdotool", "search", "--pid", str(self.proc.pid), "--name", "^Vorn$"],
                                   env=self.display.env(), capture_output=True, text=True)
                ids = r.stdout.split()
                if ids:
                    self.window = int(ids[0])
                    self.display.xdotool("windowfocus", self.window)
                    return self.window
            time.sleep(0.2)
        raise RuntimeError("no game window within %d s" % timeout)

    def close_window(self, timeout):
        """Closes the window as a player does; the exit code."""
        XClose.send(self.display.name, self.window)
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise RuntimeError("the game did not end within %d s of its window's close request" % timeout)

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.log_file.close()


def tools_missing():
    tools = ["xdotool", "import", "convert"] + ([] if os.environ.get("VORN_E2E_DISPLAY") else ["Xvfb"])
    return [t for t in tools if not shutil.which(t)]
