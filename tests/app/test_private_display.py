# SPDX-License-Identifier: Apache-2.0
"""The private X server the scenarios run the program on."""

import signal
import socket
import struct
import unittest

from workbench_session import Display, wait_for

# The connection set-up of a client that sends no authorisation: byte order,
# protocol 11.0, empty name and data.
SETUP = b"l\0" + struct.pack("<HHHH", 11, 0, 0, 0) + b"\0\0"


def connect(display):
    client = socket.socket(socket.AF_UNIX)
    client.settimeout(30)
    client.connect(f"/tmp/.X11-unix/X{display.name[1:]}")
    return client


def set_up(client):
    """The first byte of the server's answer: 1 when the client is accepted;
    None when the server has closed the connection."""
    try:
        client.sendall(SETUP)
        answer = client.recv(8)
    except (BrokenPipeError, ConnectionResetError):
        return None
    return answer[0] if answer else None


def stopped(pid):
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()[0] == "T"


class DisplayTest(unittest.TestCase):
    def test_a_client_connecting_as_the_last_one_leaves_is_served(self):
        # A busy machine, made certain: the server runs again only after its
        # last client has gone and the program has connected. Where the server
        # starts over then, it drops the program in most rounds (it sees the
        # two in an order of its own).
        display = Display()
        self.addCleanup(display.close)
        for round in range(5):
            with self.subTest(round=round):
                last = connect(display)
                self.assertEqual(set_up(last), 1)
                display.process.send_signal(signal.SIGSTOP)
                wait_for(lambda: stopped(display.process.pid), what="the server to stop")
                try:
                    last.close()
                    program = connect(display)
                finally:
                    display.process.send_signal(signal.SIGCONT)
                # A client answered after those two, so that the program sends
                # its set-up only once the server has dealt with them.
                after = connect(display)
                answers = (set_up(after), set_up(program))
                program.close()
                after.close()
                self.assertEqual(answers, (1, 1), "the server dropped a connection")


if __name__ == "__main__":
    unittest.main()
