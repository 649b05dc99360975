Module["preRun"] = (Module["preRun"] || []).concat([function() { Object.assign(ENV, process.env); }]);
