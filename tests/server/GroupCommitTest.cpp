#include "server/Backend.h"
#include "server/Refusal.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <future>
#include <thread>

namespace korvane::server {
namespace {

using namespace std::chrono_literals;

/// Writes that wait for the database one behind the other, as the requests of a plan's save do.
class GroupCommitTest : public testing::Test
{
protected:
    GroupCommitTest()
    {
        backend.Transact([this] {
            backend.database.ExecuteScript("CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Content TEXT)");
            return true;
        });
        sqlite3_open((directory.path() + "/korvane.db").toUtf8().constData(), &m_other);
    }
    ~GroupCommitTest() override { sqlite3_close(m_other); }

    void Insert(const std::string& content)
    {
        backend.database.Execute("INSERT INTO Notes (Content) VALUES ('" + content + "')");
    }

    /// A write of one note, for a thread of its own.
    std::function<void()> Writes(std::string content, std::atomic<bool>* answered = nullptr)
    {
        return [=, this] {
            backend.Transact([&] {
                Insert(content);
                return true;
            });
            if (answered)
                *answered = true;
        };
    }

    /// The notes as a connection of another program sees them: only what is committed.
    std::string Stored()
    {
        std::string contents;
        sqlite3_exec(
            m_other, "SELECT Content FROM Notes ORDER BY Id",
            [](void* text, int, char** values, char**) {
                *static_cast<std::string*>(text) += values[0];
                return 0;
            },
            &contents, nullptr);
        return contents;
    }

    /// Runs the jobs on threads of their own while a read holds the database, each queued behind the one before, so
    /// that the worker takes them in turn once the read ends.
    std::vector<std::future<void>> Queued(const std::vector<std::function<void()>>& jobs)
    {
        std::promise<void> holding;
        std::promise<void> release;
        std::jthread holder([&] {
            backend.Read([&] {
                holding.set_value();
                release.get_future().wait();
                return true;
            });
        });
        holding.get_future().wait();
        std::vector<std::future<void>> answers;
        for (const std::function<void()>& job : jobs) {
            answers.push_back(std::async(std::launch::async, job));
            while (backend.Waiting() < answers.size())
                std::this_thread::yield();
        }
        release.set_value();
        return answers;
    }

    const QTemporaryDir directory;
    Backend backend{directory.path().toStdString(), false};

private:
    sqlite3* m_other = nullptr;
};

// The writes share a transaction: while the last one runs, the first is not yet committed, nor answered, and the
// refused one between them has taken back its own note alone.
TEST_F(GroupCommitTest, ARefusedWriteTakesBackOnlyItselfAndNoneIsAnsweredBeforeTheCommit)
{
    std::atomic<bool> firstAnswered = false;
    std::string seenByTheLast;
    std::vector<std::future<void>> answers = Queued({
        Writes("a", &firstAnswered),
        [this] {
            backend.Transact([this]() -> bool {
                Insert("b");
                throw Refusal("refused");
            });
        },
        [&] {
            backend.Transact([&] {
                std::this_thread::sleep_for(50ms);
                EXPECT_FALSE(firstAnswered);
                seenByTheLast = Stored();
                Insert("c");
                return true;
            });
        },
    });
    EXPECT_NO_THROW(answers[0].get());
    EXPECT_THROW(answers[1].get(), Refusal);
    EXPECT_NO_THROW(answers[2].get());
    EXPECT_EQ(seenByTheLast, "");
    EXPECT_EQ(Stored(), "ac");
}

// A commit refused by a deferred constraint fails each write that it was to store, and the next write is stored.
TEST_F(GroupCommitTest, AFailedCommitFailsEveryWriteInIt)
{
    backend.Transact([this] {
        backend.database.ExecuteScript("CREATE TABLE Parents (Id INTEGER PRIMARY KEY);"
                                       "CREATE TABLE Children (ParentId INTEGER REFERENCES Parents (Id) DEFERRABLE "
                                       "INITIALLY DEFERRED)");
        return true;
    });
    backend.Read([this] {
        backend.database.ExecuteScript("PRAGMA foreign_keys = ON");
        return true;
    });
    std::vector<std::future<void>> answers = Queued({
        Writes("a"),
        [this] {
            backend.Transact([this] {
                backend.database.Execute("INSERT INTO Children (ParentId) VALUES (7)");
                return true;
            });
        },
        Writes("c"),
    });
    for (std::future<void>& answer : answers)
        EXPECT_ANY_THROW(answer.get());
    EXPECT_EQ(Stored(), "");
    Writes("d")();
    EXPECT_EQ(Stored(), "d");

    // A write that changes files shares no commit, so that a failed one of others cannot fail it after its file was
    // written.
    answers = Queued({
        Writes("e"),
        [this] {
            backend.Transact([this] {
                backend.database.Execute("INSERT INTO Children (ParentId) VALUES (7)");
                return true;
            });
        },
        [this] {
            backend.TransactAlone([this] {
                Insert("f");
                return true;
            });
        },
    });
    EXPECT_ANY_THROW(answers[0].get());
    EXPECT_ANY_THROW(answers[1].get());
    EXPECT_NO_THROW(answers[2].get());
    EXPECT_EQ(Stored(), "df");
}

// A write whose statements end the transaction, as an error of the disk does, takes the writes before it with it;
// the one after it begins afresh and is stored.
TEST_F(GroupCommitTest, AWriteThatEndsTheTransactionFailsTheWritesBeforeItAlone)
{
    std::vector<std::future<void>> answers = Queued({
        Writes("a"),
        [this] {
            backend.Transact([this]() -> bool {
                Insert("b");
                backend.database.Execute("ROLLBACK");
                throw Refusal("the disk is full");
            });
        },
        Writes("c"),
    });
    EXPECT_ANY_THROW(answers[0].get());
    EXPECT_THROW(answers[1].get(), Refusal);
    EXPECT_NO_THROW(answers[2].get());
    EXPECT_EQ(Stored(), "c");
}

// A script may not commit the writes that share its transaction, nor end its part: it is refused as a whole, and
// the others are stored and answered so.
TEST_F(GroupCommitTest, AScriptThatWouldEndTheTransactionIsRefusedAlone)
{
    for (const char* ending : {"COMMIT", "END", "ROLLBACK", "RELEASE part", "COMMIT; BEGIN"}) {
        SCOPED_TRACE(ending);
        std::vector<std::future<void>> answers = Queued({
            Writes("a"),
            [&] {
                backend.Transact([&] {
                    backend.database.ExecuteScript("INSERT INTO Notes (Content) VALUES ('b'); " + std::string(ending));
                    return true;
                });
            },
            Writes("c"),
        });
        EXPECT_NO_THROW(answers[0].get());
        EXPECT_THROW(answers[1].get(), Refusal);
        EXPECT_NO_THROW(answers[2].get());
        EXPECT_EQ(Stored(), "ac");
        backend.Transact([this] { return backend.database.Execute("DELETE FROM Notes"); });
    }
}

// A read queued between writes finds the one before it committed and no transaction open.
TEST_F(GroupCommitTest, AReadBetweenWritesSeesOnlyWhatIsStored)
{
    bool inTransaction = true;
    std::string seen;
    std::vector<std::future<void>> answers = Queued({
        Writes("a"),
        [&] {
            backend.Read([&] {
                inTransaction = backend.database.InTransaction();
                seen = Stored();
                return true;
            });
        },
        Writes("b"),
    });
    for (std::future<void>& answer : answers)
        answer.get();
    EXPECT_FALSE(inTransaction);
    EXPECT_EQ(seen, "a");
    EXPECT_EQ(Stored(), "ab");
}

} // namespace
} // namespace korvane::server
