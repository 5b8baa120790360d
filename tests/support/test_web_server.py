#!/usr/bin/env python3
"""A scriptable HTTP and HTTPS server on 127.0.0.1 for the client's tests.

Started by CTestWebServer (TestWebServer.h) in a working folder of its own:

    test_web_server.py <folder> <lifetime seconds>

It makes a test CA and a server certificate for 127.0.0.1 in the folder with
the openssl program, listens on two ports chosen by the system (plain HTTP
and HTTPS), and prints one line "ports <http> <https>" when it is ready.

Answers come from "<folder>/routes.json", read again at every request: an
object of paths, each a list of answers; the n-th request of a path gets the
n-th answer, later ones the last. An answer is an object with:
    status     HTTP status (200)
    headers    list of [name, value] pairs
    body       text body, or
    body_hex   bytes of the body in hexadecimal, or
    body_file  a file whose bytes are the body
    delay_ms   a wait before the answer
    drop       true: close the connection without answering
    hang       true: never answer (until the client goes away or the server ends)
A path without a route is answered 404 "no route". When the text of
"<folder>/generation" changes, the answer counts of every path start again.

Every request is appended to "<folder>/requests.jsonl" before it is answered,
as one JSON object: scheme, method, path, query, headers (pairs in order),
body_hex, and for multipart form-data the parts in order (headers, name,
filename, content_type, body_hex).

The server ends when its standard input closes or its lifetime is over.
"""

import json
import os
import socket
import ssl
import subprocess
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

FOLDER = sys.argv[1]
LIFETIME = float(sys.argv[2]) if len(sys.argv) > 2 else 120.0
LOCK = threading.Lock()
COUNTS = {}
GENERATION = [""]
STOP = threading.Event()


def make_certificates():
    """A CA and a server certificate for 127.0.0.1 and localhost, signed by it."""
    def run(*args):
        subprocess.run(["openssl", *args], cwd=FOLDER, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    run("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
        "-days", "2", "-subj", "/CN=Client Test CA",
        "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    run("req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
        "-subj", "/CN=127.0.0.1")
    with open(os.path.join(FOLDER, "server.ext"), "w") as ext:
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                  "basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
        "-out", "server.pem", "-days", "2", "-extfile", "server.ext")


def multipart_parts(content_type, body):
    """The parts of a multipart/form-data body, in order."""
    boundary = None
    for item in content_type.split(";")[1:]:
        key, _, value = item.strip().partition("=")
        if key.lower() == "boundary":
            boundary = value.strip('"')
    if not boundary:
        return []
    parts = []
    delimiter = b"--" + boundary.encode()
    for chunk in body.split(delimiter)[1:]:
        if chunk.startswith(b"--"):
            break
        chunk = chunk[2:] if chunk.startswith(b"\r\n") else chunk
        head, _, content = chunk.partition(b"\r\n\r\n")
        if content.endswith(b"\r\n"):
            content = content[:-2]
        headers = []
        for line in head.decode("utf-8", "replace").split("\r\n"):
            if ":" in line:
                name, _, value = line.partition(":")
                headers.append([name.strip(), value.strip()])
        part = {"headers": headers, "name": None, "filename": None, "content_type": None,
                "body_hex": content.hex()}
        for name, value in headers:
            if name.lower() == "content-disposition":
                for item in value.split(";")[1:]:
                    key, _, val = item.strip().partition("=")
                    if key in ("name", "filename"):
                        part[key] = val.strip('"')
            elif name.lower() == "content-type":
                part["content_type"] = value
        parts.append(part)
    return parts


def read_generation():
    try:
        with open(os.path.join(FOLDER, "generation")) as file:
            return file.read()
    except OSError:
        return ""


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def handle_any(self):
        url = urlsplit(self.path)
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length > 0 else b""
        record = {
            "scheme": self.server.scheme,
            "method": self.command,
            "path": url.path,
            "query": url.query,
            "headers": [[k, v] for k, v in self.headers.items()],
            "body_hex": body.hex(),
            "parts": multipart_parts(self.headers.get("Content-Type", ""), body)
            if self.headers.get("Content-Type", "").lower().startswith("multipart/form-data") else [],
        }
        with LOCK:
            generation = read_generation()
            if generation != GENERATION[0]:
                GENERATION[0] = generation
                COUNTS.clear()
            index = COUNTS.get(url.path, 0)
            COUNTS[url.path] = index + 1
            with open(os.path.join(FOLDER, "requests.jsonl"), "a") as log:
                log.write(json.dumps(record) + "\n")
            try:
                with open(os.path.join(FOLDER, "routes.json")) as file:
                    routes = json.load(file)
            except (OSError, ValueError):
                routes = {}
        answers = routes.get(url.path)
        answer = answers[min(index, len(answers) - 1)] if answers else \
            {"status": 404, "body": "no route", "headers": [["Content-Type", "text/plain"]]}
        if answer.get("delay_ms"):
            time.sleep(answer["delay_ms"] / 1000.0)
        if answer.get("hang"):
            # Keep the connection open without a byte until the peer leaves.
            self.connection.settimeout(0.2)
            while not STOP.is_set():
                try:
                    if self.connection.recv(1) == b"":
                        break
                except socket.timeout:
                    continue
                except (OSError, ssl.SSLError):
                    break
            self.close_connection = True
            return
        if answer.get("drop"):
            self.close_connection = True
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            return
        if "body_hex" in answer:
            payload = bytes.fromhex(answer["body_hex"])
        elif "body_file" in answer:
            with open(answer["body_file"], "rb") as file:
                payload = file.read()
        else:
            payload = answer.get("body", "").encode("utf-8")
        status = int(answer.get("status", 200))
        self.send_response(status)
        for name, value in answer.get("headers", []):
            self.send_header(name, value)
        if status != 304:
            self.send_header("Content-Length", str(len(payload)))
        self.send_header("Connection", "close")
        self.end_headers()
        if self.command != "HEAD" and status != 304:
            self.wfile.write(payload)
        self.close_connection = True

    do_GET = do_POST = do_PUT = do_DELETE = do_HEAD = handle_any


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = False

    def __init__(self, scheme, context=None):
        super().__init__(("127.0.0.1", 0), Handler)
        self.scheme = scheme
        self.context = context

    def get_request(self):
        sock, address = super().get_request()
        if self.context is not None:
            sock.settimeout(10)
            sock = self.context.wrap_socket(sock, server_side=True)
            sock.settimeout(None)
        return sock, address

    def handle_error(self, request, client_address):
        pass


def main():
    make_certificates()
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(FOLDER, "server.pem"), os.path.join(FOLDER, "server.key"))
    plain = Server("http")
    secure = Server("https", context)
    for server in (plain, secure):
        threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.05}, daemon=True).start()

    def watch_stdin():
        sys.stdin.read()
        STOP.set()

    threading.Thread(target=watch_stdin, daemon=True).start()
    print("ports %d %d" % (plain.server_address[1], secure.server_address[1]), flush=True)
    STOP.wait(LIFETIME)
    STOP.set()
    for server in (plain, secure):
        server.shutdown()
        server.server_close()


if __name__ == "__main__":
    main()
