/*
 * Checks the hand-off of a packet from a newly started program to the one already running, over a
 * Unix socket. Some tests start a real server in a temporary folder and reach it with SendHandOff
 * or with a bare connection. Others skip Start and call ServeConnection on one end of a socket
 * pair, which lets a test send raw bytes and see the outcome on its own thread. The handler stores
 * what it receives in the fixture under a mutex, because a started server answers while the test
 * thread waits in SendHandOff.
 */
#include <atomic>
#include <mutex>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/handoff/HandOffClient.h"
#include "platform/handoff/HandOffServer.h"
#include "platform/handoff/HandOffSocket.h"
#include "tests/support/TempDir.h"

namespace {

class HandOffServerTest : public ::testing::Test {
protected:
    // The handler keeps a pointer to the fixture, so a server must not outlive the test. The given
    // answer is returned for each packet, which lets a test play an instance that refuses.
    HandOffServer MakeServer(bool answer = true)
    {
        return HandOffServer([this, answer](const CopyDataPacket& packet) {
            std::lock_guard lock(m_mutex);
            m_received.push_back(packet.ToBytes());
            return answer;
        });
    }
    size_t ReceivedCount()
    {
        std::lock_guard lock(m_mutex);
        return m_received.size();
    }
    // A connection to the socket that sends nothing; closed when it failed.
    SocketFd SilentConnection() const
    {
        // Each failure returns a closed SocketFd, so callers test IsOpen before they rely on the
        // connection.
        sockaddr_un address{};
        SocketFd connection = MakeHandOffSocket();
        if (!MakeSocketAddress(m_socketPath, &address) ||
            connect(connection.Get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            return SocketFd();
        return connection;
    }

    TempDir m_dir;
    // Built from m_dir, which therefore has to be declared first. The "run" folder does not exist
    // yet; Start has to make it.
    wxString m_socketPath = wxString::FromUTF8((m_dir.Path() / "run" / "handoff.sock").string());
    std::mutex m_mutex;
    std::vector<std::vector<uint8_t>> m_received;
};

// Drops the result of the size check, so it suits short paths; one above 259 units would not fit.
CopyDataPacket OpenPacket(const wxString& path)
{
    HandOffRecord record;
    record.path = path;
    bool fits = false;
    return CopyDataPacket::OpenFile(record, &fits);
}

TEST_F(HandOffServerTest, PacketReachesTheRunningInstanceAndItsAnswerComesBack)
{
    HandOffServer server = MakeServer();
    wxString error;
    ASSERT_EQ(server.Start(m_socketPath, &error), HandOffServer::StartResult::Listening) << error;
    struct stat info {};
    ASSERT_EQ(stat((m_dir.Path() / "run").c_str(), &info), 0);
    // Access for the owner alone keeps other users from reaching the socket through this folder.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    const CopyDataPacket packet = OpenPacket("/a/b.fwp");
    EXPECT_EQ(SendHandOff(m_socketPath, packet), HandOffResult::Taken);
    // The sender returns once it has the handler's answer, so the packet is already stored and no
    // waiting is needed.
    ASSERT_EQ(ReceivedCount(), 1u);
    EXPECT_EQ(m_received[0], packet.ToBytes());

    // A second server on the same socket finds the first one running.
    HandOffServer second = MakeServer();
    EXPECT_EQ(second.Start(m_socketPath, &error), HandOffServer::StartResult::OtherInstance);
    server.Stop();
    // After Stop the sender has to learn that nobody is there, which differs from a refusal by a
    // running instance.
    EXPECT_EQ(SendHandOff(m_socketPath, packet), HandOffResult::NoInstance);
}

TEST_F(HandOffServerTest, RefusalReachesTheSender)
{
    HandOffServer server = MakeServer(false);
    wxString error;
    ASSERT_EQ(server.Start(m_socketPath, &error), HandOffServer::StartResult::Listening) << error;
    EXPECT_EQ(SendHandOff(m_socketPath, OpenPacket("/a.fwp")), HandOffResult::Refused);
}

TEST_F(HandOffServerTest, SocketLeftByADeadInstanceIsTakenOver)
{
    // Start normally makes this folder, but here the socket is bound before any server runs.
    std::filesystem::create_directories(m_dir.Path() / "run");
    {
        // Bound but never listening. Closing a Unix socket leaves its file behind, and a later
        // connect to that file is refused, which tells a dead instance from a live one.
        SocketFd dead = MakeHandOffSocket();
        sockaddr_un address{};
        ASSERT_TRUE(MakeSocketAddress(m_socketPath, &address));
        ASSERT_EQ(bind(dead.Get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    } // closed without removing the file, as a crash would leave it
    ASSERT_TRUE(std::filesystem::exists(m_socketPath.utf8_string()));
    HandOffServer server = MakeServer();
    wxString error;
    ASSERT_EQ(server.Start(m_socketPath, &error), HandOffServer::StartResult::Listening) << error;
    EXPECT_EQ(SendHandOff(m_socketPath, OpenPacket("/a.fwp")), HandOffResult::Taken);
}

TEST_F(HandOffServerTest, FolderOfAnotherKindIsRefused)
{
    // A plain file takes the place where the socket's folder should go, so Start can neither use
    // nor create it.
    m_dir.MakeFile("run", "not a folder");
    HandOffServer server = MakeServer();
    wxString error;
    EXPECT_EQ(server.Start(m_socketPath, &error), HandOffServer::StartResult::Failed);
    EXPECT_FALSE(error.empty());
}

// The peer of a socket pair is this process; a server that allows only another uid
// sees a foreign sender.
TEST_F(HandOffServerTest, PacketFromAnotherUserIsDropped)
{
    HandOffServer server([this](const CopyDataPacket& packet) {
        m_received.push_back(packet.ToBytes());
        return true;
    }, getuid() + 1);
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair), 0);
    SocketFd ours(pair[0]), theirs(pair[1]);
    // The packet itself is well formed, which leaves the sender's uid as the reason to drop it.
    const std::vector<uint8_t> bytes = OpenPacket("/a.fwp").ToBytes();
    // The socket buffers the packet, so one thread can send first and serve afterwards.
    ASSERT_EQ(send(theirs.Get(), bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    EXPECT_FALSE(server.ServeConnection(ours.Get()));
    EXPECT_TRUE(m_received.empty());
}

TEST_F(HandOffServerTest, CutAndOversizedPacketsAreDropped)
{
    HandOffServer server = MakeServer();
    const std::vector<uint8_t> good = OpenPacket("/a.fwp").ToBytes();
    // The first stops after 280 of the 540 data bytes its header announces, the second ends inside
    // the header, and the third is larger than the 1044 bytes a packet may have.
    const std::vector<std::vector<uint8_t>> bad = {
        std::vector<uint8_t>(good.begin(), good.begin() + 300),
        std::vector<uint8_t>(good.begin(), good.begin() + 10),
        std::vector<uint8_t>(2000, 0),
    };
    for (const auto& bytes : bad) {
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair), 0);
        SocketFd ours(pair[0]), theirs(pair[1]);
        ASSERT_EQ(send(theirs.Get(), bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
        EXPECT_FALSE(server.ServeConnection(ours.Get())) << bytes.size();
        // Starts at a value the server is not expected to send, so the 0 below must have come over
        // the socket.
        uint8_t answer = 9;
        EXPECT_EQ(recv(theirs.Get(), &answer, 1, 0), 1);
        // A malformed packet is answered with 0 rather than silence, so its sender need not wait
        // for a time-out.
        EXPECT_EQ(answer, 0);
    }
    EXPECT_EQ(ReceivedCount(), 0u);
}

// Connections that stay silent hold nobody up: a packet sent after ten of them is
// answered at once, long before their read time-out ends them.
TEST_F(HandOffServerTest, IdleConnectionsDoNotDelayOthers)
{
    HandOffServer server([](const CopyDataPacket&) { return true; }, getuid(), std::chrono::seconds(60));
    wxString error;
    ASSERT_EQ(server.Start(m_socketPath, &error), HandOffServer::StartResult::Listening) << error;
    // Keeps the connections open until the test ends; a SocketFd that went out of scope would
    // close its end and no longer be idle.
    std::vector<SocketFd> idle;
    for (int i = 0; i < 10; ++i) {
        idle.push_back(SilentConnection());
        ASSERT_TRUE(idle.back().IsOpen());
    }
    // The sender gives up after 10 seconds while a silent connection may last 60, so a server that
    // read them one after another would fail here.
    EXPECT_EQ(SendHandOff(m_socketPath, OpenPacket("/a.fwp"), std::chrono::seconds(10)), HandOffResult::Taken);
}

// Another program of the same user that keeps more silent connections open than may
// wait does not lock hand-offs out: the silent ones go first, the packet gets through.
TEST_F(HandOffServerTest, SilentConnectionsFillingTheQueueDoNotBlockAHandOff)
{
    HandOffServer server([](const CopyDataPacket&) { return true; }, getuid(), std::chrono::seconds(60));
    wxString error;
    ASSERT_EQ(server.Start(m_socketPath, &error), HandOffServer::StartResult::Listening) << error;
    std::vector<SocketFd> idle;
    // Eight more than may wait, so the server has to let some go even before the real packet
    // arrives.
    for (size_t i = 0; i < HandOffServer::kMostWaitingConnections + 8; ++i) {
        idle.push_back(SilentConnection());
        ASSERT_TRUE(idle.back().IsOpen());
    }
    EXPECT_EQ(SendHandOff(m_socketPath, OpenPacket("/a.fwp"), std::chrono::seconds(10)), HandOffResult::Taken);
    // The oldest silent connection was the one let go.
    SetSocketTimeouts(idle.front().Get(), std::chrono::seconds(10));
    uint8_t answer = 9;
    // 0 means the server closed its end; a time-out would give -1. The wait of 10 seconds is well
    // below the 60 of the read time-out, so that time-out cannot be what closed it.
    EXPECT_EQ(recv(idle.front().Get(), &answer, 1, 0), 0);
}

TEST_F(HandOffServerTest, ServerClosesASilentConnectionAfterItsReadTimeOut)
{
    HandOffServer server([](const CopyDataPacket&) { return true; }, getuid(), std::chrono::milliseconds(50));
    wxString error;
    ASSERT_EQ(server.Start(m_socketPath, &error), HandOffServer::StartResult::Listening) << error;
    SocketFd silent = SilentConnection();
    ASSERT_TRUE(silent.IsOpen());
    // Bounds the wait, so a server that never closes the connection fails the test instead of
    // hanging it.
    SetSocketTimeouts(silent.Get(), std::chrono::seconds(10));
    uint8_t answer = 9;
    // The three outcomes differ: 0 for a close, 1 for an answer byte, -1 for the test's own
    // time-out.
    EXPECT_EQ(recv(silent.Get(), &answer, 1, 0), 0) << "closed without an answer";
}

TEST_F(HandOffServerTest, SilentSenderTimesOut)
{
    HandOffServer server(
        [](const CopyDataPacket&) { return true; }, getuid(), std::chrono::milliseconds(50));
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair), 0);
    SocketFd ours(pair[0]), theirs(pair[1]);
    // The other end stays open and sends nothing, so neither data nor a hang-up can end the read;
    // the 50 ms limit has to.
    EXPECT_FALSE(server.ServeConnection(ours.Get()));
}

} // namespace
