#!/usr/bin/env python3
"""Start-up speed and memory of the client beside a bare Qt Quick window.

For each program, in one run of this script and on the same display:
  - time from process start to the first frame of its first window, read from
    Qt's own render-loop timing lines (the same rule for both programs: the
    first "Frame rendered" line that synchronised, rendered or swapped
    anything), stamped on the monotonic clock that the spawn time is taken on;
  - resident memory after start-up: VmRSS one second after that first frame
    (for a program that ends without a window: the highest resident size seen
    while it ran).
Medians of several runs are reported, with the ratios against the project's
goal (client at most 1.5 times the bare window's time, 2 times its memory).

The client runs against the demo lobby server (TLS with the demo CA) in
private user folders, so the user's own settings are not touched.

  bench/startup-bench.py [--build DIR] [--tools DIR] [--runs N]

--build DIR (default: build-bench) is configured here when it has no cache
yet: RelWithDebInfo, benchmarks and tests on, the demo CA as the client's
trust anchor. --tools DIR names another build folder whose demo lobby server
and demo client set-up to use (a build with the tests); by default those of
--build. Without a DISPLAY a private Xvfb is started.
"""

import argparse
import os
import re
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TIME_GOAL = 1.5
MEMORY_GOAL = 2.0
SETTLE_SECONDS = 1.0
RUN_LIMIT_SECONDS = 60.0
FRAME_LINE = re.compile(r"^\s*([0-9.]+)\|qt\.scenegraph\.time\.renderloop\|.*Frame rendered.*")
FRAME_PARTS = re.compile(r"(?:sync|render|swap)=(\d+)")


def run(cmd, **kw):
    subprocess.run(cmd, check=True, **kw)


def prepare_build(build, tls, with_tools):
    run(["bash", os.path.join(ROOT, "scripts", "demo-tls.sh"), tls])
    ca = os.path.join(tls, "ca.crt")
    cache = os.path.join(build, "CMakeCache.txt")
    if not os.path.exists(cache):
        run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
             "-DCLIENT_BUILD_BENCH=ON", "-DCLIENT_BUILD_TESTS=ON", "-DCLIENT_CA_CERTIFICATE=" + ca])
    else:
        text = open(cache, encoding="utf-8", errors="replace").read()
        if ("CLIENT_BUILD_BENCH:BOOL=ON" not in text
                or "CLIENT_CA_CERTIFICATE:FILEPATH=" + ca not in text):
            run(["cmake", "-S", ROOT, "-B", build, "-DCLIENT_BUILD_BENCH=ON", "-DCLIENT_CA_CERTIFICATE=" + ca])
    targets = ["kestrav-client", "client_bare_quick_window"]
    if with_tools:
        targets += ["demo_lobby_server", "demo_client_setup"]
    run(["cmake", "--build", build, "--target"] + targets)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start_xvfb():
    read_end, write_end = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 1)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        proc.kill()
        sys.exit("cannot start Xvfb")
    return proc, ":" + number.decode().strip()


def status_kib(pid, field):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def measure(cmd, env):
    """One run: (first frame in ms or None, resident KiB, run time in ms)."""
    first_frame = []
    seen = threading.Event()
    start = time.monotonic()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                            errors="replace")

    def read_errors():
        for line in proc.stderr:
            if seen.is_set():
                continue
            match = FRAME_LINE.match(line)
            if match and any(int(v) > 0 for v in FRAME_PARTS.findall(line)):
                first_frame.append((float(match.group(1)) - start) * 1000.0)
                seen.set()

    reader = threading.Thread(target=read_errors, daemon=True)
    reader.start()
    peak = 0
    rss_after = None
    settle_until = None
    while proc.poll() is None:
        hwm = status_kib(proc.pid, "VmHWM")
        if hwm:
            peak = max(peak, hwm)
        if seen.is_set() and settle_until is None:
            settle_until = time.monotonic() + SETTLE_SECONDS
        if settle_until is not None and time.monotonic() >= settle_until:
            rss_after = status_kib(proc.pid, "VmRSS")
            proc.send_signal(signal.SIGTERM)
            break
        if time.monotonic() - start > RUN_LIMIT_SECONDS:
            proc.kill()
            break
        time.sleep(0.005)
    try:
        proc.wait(timeout=20)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    ended = (time.monotonic() - start) * 1000.0
    reader.join(timeout=5)
    frame = first_frame[0] if first_frame else None
    return frame, (rss_after if rss_after is not None else peak), ended, proc.returncode


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"))
    parser.add_argument("--tools", default=None)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    tools_build = os.path.abspath(args.tools) if args.tools else build
    tls = os.path.join(build, "demo-tls")
    prepare_build(build, tls, tools_build == build)

    client = os.path.join(build, "app", "program", "kestrav-client")
    bare = os.path.join(build, "bench", "client_bare_quick_window")
    tools = os.path.join(tools_build, "tests", "tools", "demo_server")
    config = os.path.join(ROOT, "tests", "tools", "demo_server", "demo.ini")

    homes = tempfile.mkdtemp(prefix="kestrav-startup-bench-")
    env = dict(os.environ)
    for name in ("HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"):
        env[name] = os.path.join(homes, name.lower())
        os.makedirs(env[name], mode=0o700, exist_ok=True)
    xvfb = None
    if not env.get("DISPLAY"):
        xvfb, env["DISPLAY"] = start_xvfb()
        print("no display: measuring on a private Xvfb (%s)" % env["DISPLAY"])
    port = free_port()
    server = None
    try:
        run([os.path.join(tools, "demo_client_setup"), "--config", config, "--port", str(port)], env=env,
            stdout=subprocess.DEVNULL)
        server = subprocess.Popen([os.path.join(tools, "demo_lobby_server"), "--config", config, "--port", str(port),
                                   "--tls-cert", os.path.join(tls, "server.crt"), "--tls-key",
                                   os.path.join(tls, "server.key")], env=env, stdout=subprocess.PIPE, text=True)
        if "listening" not in server.stdout.readline():
            sys.exit("the demo lobby server did not start")

        run_env = dict(env)
        run_env["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop=true"
        run_env["QT_MESSAGE_PATTERN"] = "%{time boot}|%{category}|%{message}"
        results = {"bare": [], "client": []}
        for _ in range(args.runs):
            results["bare"].append(measure([bare, "--quit-after-ms", "30000"], run_env))
            results["client"].append(measure([client], run_env))
    finally:
        if server is not None:
            server.send_signal(signal.SIGTERM)
            server.wait(timeout=20)
        if xvfb is not None:
            xvfb.terminate()
            xvfb.wait(timeout=20)

    def summary(name):
        runs = results[name]
        return (median([r[0] for r in runs]), median([r[1] for r in runs]), median([r[2] for r in runs]),
                sum(1 for r in runs if r[0] is not None), [r[3] for r in runs])

    bare_frame, bare_rss, _, _, _ = summary("bare")
    client_frame, client_rss, client_ended, client_frames, client_codes = summary("client")
    print("start-up benchmark, median of %d runs" % args.runs)
    print("  bare Qt Quick window: first frame %.0f ms, resident %.1f MiB" % (bare_frame, bare_rss / 1024.0))
    if client_frame is not None:
        print("  client:               first frame %.0f ms, resident %.1f MiB" % (client_frame, client_rss / 1024.0))
        print("  time ratio   %.2f (goal at most %.1f)" % (client_frame / bare_frame, TIME_GOAL))
    else:
        print("  client:               no window drawn (ran to its end in %.0f ms, exit codes %s), "
              "highest resident %.1f MiB" % (client_ended, client_codes, client_rss / 1024.0))
        print("  time ratio   none: the client drew no window (its run to the end: %.2f of the bare window's "
              "first frame)" % (client_ended / bare_frame))
    print("  memory ratio %.2f (goal at most %.1f)" % (client_rss / bare_rss, MEMORY_GOAL))
    return 0


if __name__ == "__main__":
    sys.exit(main())
