#pragma once

#include <algorithm>
#include <vector>

namespace zingaroo {

/// Objects that are visited in the order they joined, and may join or leave in the middle of a visit.
template <class Member>
class Roster {
public:
    /// A place on the roster, held by the member for as long as it lives.
    class Seat {
    public:
        Seat(Roster& roster, Member& member) : roster_(roster), member_(&member) { roster.members_.push_back(member_); }
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { roster_.leave(member_); }

    private:
        Roster& roster_;
        Member* member_;
    };

    /// Also reaches the members that join meanwhile.
    template <class Visit>
    void forEach(Visit visit) {
        ++visits_;
        // NOLINTNEXTLINE(modernize-loop-convert): a visit may grow the vector.
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (members_[i])
                visit(*members_[i]);
        }
        if (--visits_ == 0)
            std::erase(members_, nullptr);
    }

private:
    void leave(Member* member) {
        // The newest members tend to be the shortest-lived.
        *std::find(members_.rbegin(), members_.rend(), member) = nullptr;
    }

    std::vector<Member*> members_;
    int visits_ = 0;
};

} // namespace zingaroo
