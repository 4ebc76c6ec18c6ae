"""Logs in to the local_services program, as a game in another process does, with a WebSocket library that is not ours.

Usage: local_services_peer_test.py LOCAL_SERVICES
"""

import asyncio
import json
import socket
import sys
import tempfile
import unittest

import websockets

LOCAL_SERVICES = sys.argv.pop(1)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class LocalServicesPeer(unittest.IsolatedAsyncioTestCase):
    async def test_a_login_as_soon_as_the_backend_is_ready_names_its_port(self):
        port = free_port()
        # The other two services are elsewhere, so that the backend is the last thing the program starts.
        settings = [f"backend_login_host=127.0.0.1:{port}", "time_url=http://time.invalid/", "game_server_host=invalid"]
        services = await asyncio.create_subprocess_exec(
            LOCAL_SERVICES,
            f"--saves={self.enterContext(tempfile.TemporaryDirectory())}",
            *(f"--set={setting}" for setting in settings),
            stdout=asyncio.subprocess.PIPE,
        )
        try:
            self.assertEqual(await services.stdout.readline(), b"ready\n")
            async with websockets.connect(f"ws://127.0.0.1:{port}/login?country_code=GR") as login:
                reply = json.loads(await login.recv())
        finally:
            services.terminate()
        self.assertEqual(await services.wait(), 0)
        self.assertEqual(reply["error"], 0)
        self.assertEqual(reply["server"], {"ip": "127.0.0.1", "port": port})


if __name__ == "__main__":
    unittest.main()
