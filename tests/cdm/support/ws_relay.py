#!/usr/bin/python3
"""WebSocket front of the test lobby server.

Accepts WebSocket clients on 127.0.0.1 (a free port, or wss with --cert/--key)
and relays each of them to its own TCP connection to the test server:
binary messages from the client go to TCP unchanged; the TCP byte stream is
cut into length-prefixed frames (4-byte little-endian length, then the body)
and each frame goes to the client as one binary message.

Standard output, one line each, flushed at once:
  READY <port>          listening
  PATH <path>           a client finished its opening handshake
  CLOSED <code>         a client's connection ended (close code, 1006 when none)

An orderly close of the TCP side closes the WebSocket with 1000; a reset of
the TCP side aborts the client's TCP connection with a reset. The relay ends
by itself after --lifetime seconds.
"""

import argparse
import asyncio
import socket
import ssl
import struct
import sys

import websockets


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def abort_with_reset(websocket):
    transport = websocket.transport
    sock = transport.get_extra_info("socket")
    if sock is not None:
        try:
            sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        except OSError:
            pass
    transport.abort()


async def tcp_to_client(reader, websocket):
    """Returns True for an orderly end of the TCP stream, False for a reset."""
    try:
        while True:
            head = await reader.readexactly(4)
            (length,) = struct.unpack("<I", head)
            body = await reader.readexactly(length)
            await websocket.send(head + body)
    except asyncio.IncompleteReadError:
        return True
    except (ConnectionResetError, BrokenPipeError):
        return False
    except websockets.ConnectionClosed:
        return True


async def client_to_tcp(websocket, writer):
    try:
        async for message in websocket:
            if isinstance(message, str):
                message = message.encode("utf-8")
            writer.write(message)
            await writer.drain()
    except websockets.ConnectionClosed:
        pass
    except (ConnectionResetError, BrokenPipeError):
        pass


async def relay(websocket, path, target_port):
    say("PATH " + path)
    try:
        reader, writer = await asyncio.open_connection("127.0.0.1", target_port)
    except OSError:
        await websocket.close(1011, "no server")
        say("CLOSED 1011")
        return
    upstream = asyncio.ensure_future(client_to_tcp(websocket, writer))
    downstream = asyncio.ensure_future(tcp_to_client(reader, websocket))
    done, _ = await asyncio.wait({upstream, downstream}, return_when=asyncio.FIRST_COMPLETED)
    if downstream in done:
        orderly = downstream.result()
        if orderly:
            await websocket.close(1000, "")
        else:
            abort_with_reset(websocket)
        upstream.cancel()
    else:
        downstream.cancel()
    try:
        writer.close()
    except OSError:
        pass
    code = websocket.close_code if websocket.close_code is not None else 1006
    say("CLOSED %d" % code)


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--target", type=int, required=True)
    parser.add_argument("--lifetime", type=float, default=60.0)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    context = None
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.minimum_version = ssl.TLSVersion.TLSv1_2
        context.load_cert_chain(args.cert, args.key)

    async def handler(websocket):
        await relay(websocket, websocket.path, args.target)

    server = await websockets.serve(
        handler, "127.0.0.1", 0, ssl=context, compression=None, ping_interval=None,
        max_size=None, close_timeout=2)
    port = server.sockets[0].getsockname()[1]
    say("READY %d" % port)
    await asyncio.sleep(args.lifetime)
    server.close()
    await asyncio.wait_for(server.wait_closed(), 3)


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except (KeyboardInterrupt, asyncio.TimeoutError):
        pass
