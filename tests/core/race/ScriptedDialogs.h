#pragma once
// Race dialogs answered from a script: each call takes the next answer of its kind, which
// may edit the state; an empty script answers Cancel. Every state a dialog was opened
// with is kept, so tests can see what the user was shown.

#include "race/RaceDialogs.h"

#include <deque>
#include <functional>
#include <vector>

class ScriptedDialogs : public RaceDialogs {
public:
    std::deque<std::function<DialogEnd(FinishDialogState&, SRtable&)>> finishes;
    std::deque<std::function<bool(StartDialogState&)>> starts;
    std::deque<std::function<bool(ChangeDialogState&)>> changes;
    std::deque<std::function<bool(CheckinDialogState&)>> checkins;
    std::deque<std::function<bool(RacePropertiesState&)>> properties;
    std::deque<std::function<bool(FindDialogState&)>> finds;
    std::deque<int> fleets;

    std::vector<FinishDialogState> finishShown;
    std::vector<StartDialogState> startShown;
    std::vector<FindDialogState> findShown;
    std::vector<std::string> availabilityShown;

    // A finish typed as the user would: the id and the status, then OK through the
    // dialog's own checks.
    void Finish(std::string id, std::string status = "", long long time = 0)
    {
        finishes.push_back([=](FinishDialogState& s, SRtable& ids) {
            s.boat.id = id;
            s.status = status;
            s.finishTime = time;
            return FinishOk(s, ids, nullptr);
        });
    }
    void Start(std::string fleets, long long time = 0)
    {
        starts.push_back([=](StartDialogState& s) {
            s.fleets = fleets;
            if (time) s.startTime = time;
            return true;
        });
    }

    DialogEnd Finish(FinishDialogState& s, SRtable& ids) override
    {
        finishShown.push_back(s);
        return Take(finishes, DialogEnd::Cancel, s, ids);
    }
    bool Start(StartDialogState& s) override
    {
        startShown.push_back(s);
        return Take(starts, false, s);
    }
    bool Change(ChangeDialogState& s, SRtable&, const SRtable&) override { return Take(changes, false, s); }
    bool Checkin(CheckinDialogState& s) override { return Take(checkins, false, s); }
    bool Properties(RacePropertiesState& s) override { return Take(properties, false, s); }
    bool Find(FindDialogState& s) override
    {
        findShown.push_back(s);
        return Take(finds, false, s);
    }
    int ChooseFleet(const std::string& availability) override
    {
        availabilityShown.push_back(availability);
        if (fleets.empty()) return 0;
        int f = fleets.front();
        fleets.pop_front();
        return f;
    }

private:
    template <class Q, class R, class... A>
    static R Take(Q& q, R none, A&... args)
    {
        if (q.empty()) return none;
        auto f = std::move(q.front());
        q.pop_front();
        return f(args...);
    }
};
