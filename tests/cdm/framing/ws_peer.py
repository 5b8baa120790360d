#!/usr/bin/python3
"""Scripted WebSocket server for the framing tests.

Listens on 127.0.0.1 (a free port) and plays one session with the first
client, binary messages only:
  1. the first message comes back unchanged, in one frame;
  2. the second comes back in three fragments, with a ping sent between them;
  3. the third and fourth come back joined in one message;
  4. the fifth comes back unchanged;
  5. the server closes with code 4000 and the reason "bye".

Standard output, one line each, flushed at once:
  READY <port>            listening
  PATH <path>             the client finished its opening handshake
  PONG <payload>          the client answered the ping
  CLOSED <code> <reason>  the client's answer to the close frame
  ERROR <text>            the session failed

The process ends by itself after --lifetime seconds.
"""

import argparse
import asyncio
import sys

import websockets


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


async def session(websocket, path):
    say("PATH " + path)
    try:
        first = await websocket.recv()
        await websocket.send(first)

        second = await websocket.recv()
        pong = None

        async def fragments():
            nonlocal pong
            yield second[:3]
            pong = await websocket.ping(b"between")
            yield second[3:100]
            yield second[100:]

        await websocket.send(fragments())
        await asyncio.wait_for(pong, 5)
        say("PONG between")

        third = await websocket.recv()
        fourth = await websocket.recv()
        await websocket.send(third + fourth)

        fifth = await websocket.recv()
        await websocket.send(fifth)

        await websocket.close(4000, "bye")
        say("CLOSED %s %s" % (websocket.close_code, websocket.close_reason))
    except Exception as error:  # reported to the test, which fails on it
        say("ERROR %s: %s" % (type(error).__name__, error))


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lifetime", type=float, default=30.0)
    args = parser.parse_args()
    async with websockets.serve(session, "127.0.0.1", 0, ping_interval=None, max_size=None) as server:
        port = server.sockets[0].getsockname()[1]
        say("READY %d" % port)
        await asyncio.sleep(args.lifetime)


if __name__ == "__main__":
    asyncio.run(main())
