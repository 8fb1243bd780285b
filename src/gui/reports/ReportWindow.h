#pragma once
// Connects the report window to the program: the report document type's view, the
// report window's menu bar (150) and its toolbar (150).

class DocTemplate;

void RegisterReportWindow(DocTemplate& reports);
