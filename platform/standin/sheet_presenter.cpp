/*
 * Queues sheets and shows them one at a time in front of the stage's other children. The work is
 * driven by a frame callback: present() only queues a sheet and starts the callback, which stops
 * itself once the queue is empty. While a sheet shows, it is the queue's first entry and clip_ is
 * set; close() clears both before it passes on the answer.
 */
#include "platform/standin/sheet_presenter.h"

#include "runtime/display/button.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"

namespace zingaroo::platform {

SheetPresenter::SheetPresenter(Stage& stage, const Library& library, std::function<void(bool)> setCovered)
    : art_{stage, library}, setCovered_(std::move(setCovered)), eachFrame_(stage.scheduler(), [this] { onFrame(); }) {}

SheetPresenter::~SheetPresenter() {
    if (clip_)
        art_.stage.root().removeChild(*clip_);
}

void SheetPresenter::present(Sheet sheet) {
    sheets_.push_back(std::move(sheet));
    eachFrame_.start();
}

bool SheetPresenter::cancel() {
    if (!showing())
        return false;
    close(std::nullopt);
    return true;
}

void SheetPresenter::onFrame() {
    if (sheets_.empty())
        eachFrame_.stop();
    else if (!showing())
        show(sheets_.front());
    else if (art_.stage.root().children().back() != clip_)
        clip_->bringToFront();
}

void SheetPresenter::show(const Sheet& sheet) {
    clip_ = std::make_shared<LibraryClip>(art_, "servicesheet");
    // Three buttons take frame 2, one or two take frame 1, where a lone button has "button2"
    // hidden further down.
    clip_->gotoAndStop(sheet.buttons.size() > 2 ? 2 : 1);
    clip_->get<TextField>("title").setText(sheet.title);
    clip_->get<TextField>("body").setText(sheet.body);
    clip_->get<TextField>("note").setText(sheet.note);
    for (std::size_t index = 0; index < sheet.buttons.size(); ++index) {
        auto& button = clip_->get<Button>(numbered("button", static_cast<int>(index) + 1));
        button.get<TextField>("labelTitle").setText(sheet.buttons[index]);
        button.onTap = [this, index] { close(index); };
    }
    if (sheet.buttons.size() < 2)
        clip_->get("button2").setVisible(false);
    // A finger that is down already must not end as a swipe on the game beneath.
    art_.stage.cancelTouch();
    art_.stage.root().addChild(clip_);
    if (sheet.coversGame)
        setCovered_(true);
}

void SheetPresenter::close(Sheet::Choice choice) {
    // Queue and clip are settled before the answer runs, so an answer that presents another sheet
    // finds showing() false and its sheet simply joins the queue.
    const Sheet sheet = std::move(sheets_.front());
    sheets_.pop_front();
    art_.stage.root().removeChild(*clip_);
    clip_.reset();
    if (sheet.coversGame)
        setCovered_(false);
    sheet.answered(choice);
}

} // namespace zingaroo::platform
