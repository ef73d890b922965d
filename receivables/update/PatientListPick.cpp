#include "receivables/update/PatientListPick.h"

ER_PICK_OPENER(ReceivableUpdatePick)

namespace receivables {

PatientListPick::Kept PatientListPick::Now()
{
    return {session::PickNow(session::openers::ReceivableUpdatePick::Key()), session::CurrentPickMark()};
}

void PatientListPick::BeforeSearch()
{
    const Kept now = Now();
    if (!kept_ || !left_ || now.mark != *left_)
        kept_ = now;
    before_ = now;
    leftBefore_ = left_;
}

void PatientListPick::DeclineSearch()
{
    if (!before_)
        return;
    session::GiveBackPick(before_->pick, session::CurrentPickMark());
    left_ = leftBefore_;
    // The pick written back is the one the search before it left, when it was.
    if (left_ && before_->mark == *left_)
        left_ = session::CurrentPickMark();
    before_.reset();
}

void PatientListPick::AfterSearch()
{
    left_ = session::CurrentPickMark();
}

void PatientListPick::GiveBack()
{
    if (!kept_ || !left_)
        return;
    session::GiveBackPick(kept_->pick, *left_);
    kept_.reset();
    left_.reset();
}

}  // namespace receivables
