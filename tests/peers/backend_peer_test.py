"""Plays the game, through playtest, against a backend made of a WebSocket library that is not ours.

Usage: backend_peer_test.py PLAYTEST
"""

import asyncio
import json
import sys
import tempfile
import unittest

import websockets

PLAYTEST = sys.argv.pop(1)
CREATION = "/login?country_code=GR&country_name=ellada"
HASH = "s3cret&hash"
PROGRESS = "text extras_Gui.challengeProgress_Txt"


def completion(count):
    push = {"what": "complete_challenge", "data": {"completed": count}}
    return json.dumps({"entity": "system", "action": "message", "data": push})


class BackendPeer(unittest.IsolatedAsyncioTestCase):
    async def asyncSetUp(self):
        asyncio.get_running_loop().set_debug(False)
        self.logins, self.requests, self.game_paths, self.game_sockets = [], [], [], []
        server = await self.enterAsyncContext(websockets.serve(self.serve, "127.0.0.1", 0))
        self.port = server.sockets[0].getsockname()[1]
        self.log = self.enterContext(tempfile.TemporaryFile())
        settings = [f"backend_login_host=127.0.0.1:{self.port}", "developer=true", "backend_debug=true"]
        self.playtest = await asyncio.create_subprocess_exec(
            PLAYTEST,
            f"--saves={self.enterContext(tempfile.TemporaryDirectory())}",
            *(f"--set={setting}" for setting in settings),
            stdin=asyncio.subprocess.PIPE,
            stdout=asyncio.subprocess.PIPE,
            stderr=self.log,
        )
        await self.play("preset TermsAccepted 1", "preset TutorialStep 10", "preset LevelsCompleted 5")

    async def asyncTearDown(self):
        self.playtest.stdin.close()
        self.assertEqual(await self.playtest.wait(), 0)
        self.log.seek(0)
        self.assertNotIn(b"s3cret", self.log.read())

    async def serve(self, socket):
        if socket.path.startswith("/login"):
            self.logins.append(socket.path)
            await socket.send(json.dumps(self.login_reply(socket.path)))
            return
        self.game_paths.append(socket.path)
        self.game_sockets.append(socket)
        try:
            async for message in socket:
                self.requests.append(json.loads(message))
        except websockets.ConnectionClosed:
            pass
        finally:
            self.game_sockets.remove(socket)

    def login_reply(self, path):
        if path not in (CREATION, "/login?_id=id%201"):
            return {"error": 404}
        user = {"_id": "id 1", "challenge_progress": 0}
        return {"error": 0, "hash": HASH, "user": user, "server": {"ip": "127.0.0.1", "port": str(self.port)}}

    async def play(self, *commands):
        for command in commands:
            self.playtest.stdin.write(command.encode() + b"\n")
            answer = json.loads(await self.playtest.stdout.readline())
            self.assertTrue(answer["ok"], (command, answer))
        return answer["value"]

    async def run_until(self, command, holds):
        """Lets frames pass, a few at a time so that this peer keeps up, until the command's value is as wanted."""
        for _ in range(2000):
            if holds(await self.play("wait 0.05", command)):
                return
            await asyncio.sleep(0.002)
        self.fail(f"{command} never came right")

    async def logged_in(self, times):
        def settled(stats):
            return len(self.game_paths) == times and len(self.game_sockets) == 1 and stats["sockets"] == 1

        await self.run_until("stats", settled)

    async def open_quests(self):
        await self.play("launch", "until Camp_Gui")
        await self.logged_in(1)
        await self.play("tap camp_Gui.extras_Btn", "tap extras_Gui.quests_Btn")

    async def progress_reaches(self, number):
        await self.run_until(PROGRESS, lambda text: text == f"Next Challenge: {number}")

    async def test_first_launch_creates_the_account_and_the_second_logs_in(self):
        for launch in (1, 2):
            await self.play("launch", "until Camp_Gui")
            await self.logged_in(launch)
            self.assertEqual((await self.play("wait 10", "stats"))["sockets"], 1)
            await self.play("quit")
        self.assertEqual(self.logins, [CREATION, "/login?_id=id%201"])
        self.assertEqual(self.game_paths, ["/?_id=id%201&hash=s3cret%26hash"] * 2)

    async def test_an_unknown_account_is_replaced(self):
        await self.play("preset PlayerId stale", "launch", "until Camp_Gui")
        await self.logged_in(1)
        self.assertEqual(self.logins, ["/login?_id=stale", CREATION])
        self.assertEqual(await self.play("saved PlayerId"), "id 1")

    async def test_every_loss_of_the_game_socket_ends_in_a_new_login(self):
        await self.open_quests()
        await self.game_sockets[0].send('{"error":9999}')
        await self.logged_in(2)
        self.game_sockets[0].transport.abort()
        await self.logged_in(3)
        oversized = asyncio.create_task(self.game_sockets[0].send(" " * 2**21))
        await self.logged_in(4)
        await asyncio.gather(oversized, return_exceptions=True)

    async def test_a_request_arrives_whole_and_no_push_of_a_burst_is_lost(self):
        await self.open_quests()
        await self.play("tap extras_Gui.Challenges[1].CompleteButton")
        await self.run_until("state", lambda _: self.requests and self.requests[-1]["action"] == "complete_challenge")
        self.assertEqual((self.requests[-1]["hash"], self.requests[-1]["data"]), (HASH, {"serial": "2", "success": "1"}))

        for count in range(1, 201):
            await self.game_sockets[0].send(completion(count))
        seen = set()
        while "Next Challenge: 201" not in seen:
            seen.add(await self.play("wait 0.0167", PROGRESS))
        self.assertLessEqual({f"Next Challenge: {count + 1}" for count in range(1, 201)}, seen)

    async def test_odd_frames_and_broken_json_leave_the_connection_working(self):
        await self.open_quests()
        socket = self.game_sockets[0]
        for junk in ("", "{", "null", b"\xff\xfe", "[" * 200_000 + "]" * 200_000, '{"a":' * 100_000):
            await socket.send(junk)
        await socket.send(iter(completion(5)))
        await self.progress_reaches(6)
        await (await socket.ping())
        await socket.send(completion(8).encode())
        await self.progress_reaches(9)
        self.assertEqual(len(self.game_paths), 1)


if __name__ == "__main__":
    unittest.main()
