#pragma once
// The wendax-cli handler of "publish DIR": the whole results site written into DIR.

struct CliContext;

int CliPublish(CliContext& ctx);  // PublishSite into the folder given after the command
