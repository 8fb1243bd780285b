#pragma once
// File > "Publish ...": the event's whole results site written into a folder the user
// picks; the status bar then says how many files were written.

class CWendaxView;

namespace PublishCommand {

void Connect();
void Publish(CWendaxView& view);

}  // namespace PublishCommand
