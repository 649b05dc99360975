// Under node the program's settings are the process's environment.
Module["preRun"] = (Module["preRun"] || []).concat([function() { web_set_env(process.env); }]);
