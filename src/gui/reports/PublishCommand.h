#pragma once
// File > "Publish ...": the event's whole results site written into a folder the user
// picks; the status bar then says how many files were written.

#include <QString>

class CWendaxView;
struct PublishResult;

namespace PublishCommand {

void Connect();
void Publish(CWendaxView& view);
// The status bar text after a run into `folder`.
QString Summary(const PublishResult& result, const QString& folder);

}  // namespace PublishCommand
